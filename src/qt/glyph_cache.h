// Pictures that do not depend on what was drawn before them.
#pragma once

namespace tarvik {

// Qt's FreeType font engines keep the glyphs they made in a cache shared by the whole process,
// so a glyph first made for a dialog or at another scale can come out of the cache with other
// edges when a picture draws the same text later: the window's picture of a part would then
// differ from tarvik-render's by what the window happened to draw first. Called before the
// application object is made, this has every glyph made afresh for the painter that asks.
void DrawGlyphsAfresh();

}  // namespace tarvik
