// The script coordinates under the pointer, shown in the status line.
#include <QLabel>

#include "app/mainform.h"
#include "app/preview_picture.h"

namespace tarvik {

void TForm1::ConnectCursorReadout() {
  connect(I, &PreviewPicture::ReadoutChanged, CursorLbl, &QLabel::setText);
}

}  // namespace tarvik
