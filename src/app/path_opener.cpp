/*
 * Opens a path the user gives or drops on the window. Folders go to EnterFolder, regular files
 * with a script name go to OpenScript as folder and file name, and anything else shows an error
 * box. An application-wide event filter watches drag and drop on every widget of the window,
 * checks the first dropped URL with OpenablePath, and opens only when the drop itself arrives.
 * Paths travel as raw bytes, so names that are not UTF-8 reach the actions unchanged.
 */
#include "app/path_opener.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/message_boxes.h"
#include "app/script_name.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

bool HasScriptName(const fs::path& path) {
  return IsScriptName(path.filename().native());
}

QByteArray Bytes(const fs::path& path) {
  return QByteArray::fromStdString(path.native());
}

fs::path Absolute(const QByteArray& bytes) {
  fs::path path(bytes.toStdString());
  std::error_code error;
  // If the current folder cannot be read, the path stays relative.
  if (path.is_relative()) {
    const fs::path current = fs::current_path(error);
    if (!error) path = current / path;
  }
  path = path.lexically_normal();
  // "lib/" is the folder "lib", listed under that name.
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return path;
}

// The bytes a file URL names, however they are encoded: a byte that is not UTF-8 comes
// percent-encoded as itself.
std::optional<QByteArray> LocalBytes(const QUrl& url) {
  if (!url.isLocalFile()) return std::nullopt;
  // FullyEncoded keeps every escape, so toLatin1 loses nothing and decoding gives back the raw
  // bytes.
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

}  // namespace

PathOpener::PathOpener(QWidget* window, Actions actions)
    : QObject(window), window_(window), actions_(std::move(actions)) {
  window_->setAcceptDrops(true);
  // Fields that take dropped text (the filter) would take the file's name instead.
  qApp->installEventFilter(this);
}

bool PathOpener::Open(const QByteArray& path) {
  const fs::path target = Absolute(path);
  // The message names the path as it was given, not its absolute form.
  const QString shown = DisplayText(path.toStdString());
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (fs::is_directory(status)) return actions_.EnterFolder(Bytes(target));
  QString reason;
  // A failed status lands here and is reported as a path that does not exist.
  if (error || !fs::exists(status)) {
    reason = QStringLiteral("there is no such file or folder");
  } else if (!fs::is_regular_file(status) || !HasScriptName(target)) {
    reason = QStringLiteral("only folders and script files (*.scr) are opened");
  } else {
    // OpenScript receives the folder and the file name separately.
    return actions_.OpenScript(Bytes(target.parent_path()), Bytes(target.filename()));
  }
  ShowErrorBox(window_, QStringLiteral("Cannot open \"%1\": %2").arg(shown, reason));
  return false;
}

std::optional<QByteArray> PathOpener::OpenablePath(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return std::nullopt;
  // Only the first URL of a drop is considered.
  const auto bytes = LocalBytes(data->urls().first());
  if (!bytes || bytes->isEmpty()) return std::nullopt;
  const fs::path path(bytes->toStdString());
  std::error_code error;
  // On an error the status is neither a directory nor a regular file, so the drop is refused.
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return bytes;
  if (fs::is_regular_file(status) && HasScriptName(path)) return bytes;
  return std::nullopt;
}

bool PathOpener::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Events of other kinds, and widgets in other windows, pass through untouched.
  if (widget == nullptr || widget->window() != window_) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const auto path = OpenablePath(drop->mimeData());
  // Data that cannot be opened passes on, so widgets keep their own drag handling for it.
  if (!path) return false;
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) Open(*path);
  // Returning true stops the widget from handling the event too, so a text field does not take the
  // file's name as text.
  return true;
}

}  // namespace tarvik
