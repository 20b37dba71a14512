#!/usr/bin/env bash
# Usage: install_test.sh CMAKE BUILD_DIR RENDER_ICON
# Installs BUILD_DIR into a temporary prefix and checks the programs, the desktop entry and
# the icons there. Leaves nothing behind, not even in BUILD_DIR.
set -uo pipefail

cmake_exe=$1
build=$2
render_icon=$3

work=$(mktemp -d)
prefix="$work/prefix"
manifest="$build/install_manifest.txt"
# `cmake --install` rewrites the manifest of a real install; keep the user's one.
had_manifest=0
if [[ -e "$manifest" ]]; then
  cp -p -- "$manifest" "$work/manifest.saved" && had_manifest=1
fi
cleanup() {
  if ((had_manifest)); then
    cp -p -- "$work/manifest.saved" "$manifest"
  else
    rm -f -- "$manifest"
  fi
  rm -rf -- "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Prints the width and height stored in a PNG file's header, or nothing when it is no PNG.
png_size() {
  local bytes
  read -ra bytes < <(od -An -v -tu1 -w24 -N24 -- "$1")
  [[ ${#bytes[@]} -eq 24 && "${bytes[*]:0:8}" == "137 80 78 71 13 10 26 10" ]] || return 0
  echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))" \
    "$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

# Prints the value of KEY in a desktop entry.
desktop_value() {
  sed -n "s/^$2=//p" -- "$1" | head -n 1
}

unset DESTDIR
if ! "$cmake_exe" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install $build failed" >&2
  exit 1
fi

for program in tarvik tarvik-render; do
  [[ -f "$prefix/bin/$program" && -x "$prefix/bin/$program" ]] ||
    fail "bin/$program is missing or not executable"
done

if ! "$prefix/bin/tarvik-render" --help >"$work/help.log" 2>&1; then
  cat "$work/help.log" >&2
  fail "installed tarvik-render --help did not exit 0"
fi

# Drawing runs in a module that the installed program must find in its library folder.
printf "Edit 'x.pac';\nWire 1 (0 0) (1 1);\n" >"$work/one.scr"
if ! "$prefix/bin/tarvik-render" "$work/one.scr" --section x.pac -o "$work/one.png" \
    >"$work/draw.log" 2>&1 || [[ "$(png_size "$work/one.png")" != "500 500" ]]; then
  cat "$work/draw.log" >&2
  fail "installed tarvik-render did not draw a 500 by 500 picture"
fi

desktop="$prefix/share/applications/tarvik.desktop"
if [[ ! -f "$desktop" ]]; then
  fail "share/applications/tarvik.desktop is missing"
else
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "tarvik.desktop does not validate"
  else
    echo "note: desktop-file-validate is not installed; the desktop entry is not validated" >&2
  fi
  exec_line=$(desktop_value "$desktop" Exec)
  exec_program=${exec_line%% *}
  [[ "$exec_program" == tarvik && -x "$prefix/bin/$exec_program" ]] ||
    fail "Exec= runs '$exec_program', not the installed bin/tarvik"
  # "Open with" in a file manager passes the script chosen: the entry must take a file and say
  # which files it opens.
  [[ " ${exec_line#* } " == *" %f "* || " ${exec_line#* } " == *" %F "* ]] ||
    fail "Exec= '$exec_line' takes no file (%f), so 'Open with' cannot pass a script"
  [[ "$(desktop_value "$desktop" MimeType)" == *text/plain* ]] ||
    fail "MimeType= does not list text/plain, the type file managers give to scripts"
  try_exec=$(desktop_value "$desktop" TryExec)
  [[ -z "$try_exec" || -x "$prefix/bin/$try_exec" ]] ||
    fail "TryExec= names '$try_exec', which is not installed in bin/"
  icon_name=$(desktop_value "$desktop" Icon)
  [[ "$icon_name" == tarvik ]] || fail "Icon= names '$icon_name', not the installed icon tarvik"
fi

icons="$prefix/share/icons/hicolor"
svg="$icons/scalable/apps/tarvik.svg"
if [[ ! -f "$svg" ]]; then
  fail "share/icons/hicolor/scalable/apps/tarvik.svg is missing"
elif ! "$render_icon" "$svg" "$work/check.png" 16; then
  fail "the installed SVG icon cannot be drawn"
elif [[ "$(png_size "$work/check.png")" != "16 16" ]]; then
  fail "the installed SVG icon drawn at 16 px is not 16 by 16"
fi

for size in 48 128 256; do
  png="$icons/${size}x${size}/apps/tarvik.png"
  if [[ ! -f "$png" ]]; then
    fail "share/icons/hicolor/${size}x${size}/apps/tarvik.png is missing"
    continue
  fi
  actual=$(png_size "$png")
  [[ "$actual" == "$size $size" ]] ||
    fail "${size}x${size}/apps/tarvik.png is '${actual:-not a PNG}', not $size by $size"
done

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the installed programs, desktop entry and icons are complete"
