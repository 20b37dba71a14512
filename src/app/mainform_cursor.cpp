// The script coordinates under the pointer, shown in the status line. (Being written.)
#include "app/mainform.h"

namespace tarvik {

void TForm1::ConnectCursorReadout() {}

}  // namespace tarvik
