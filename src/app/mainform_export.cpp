// Writing pictures out from the window. (Being written.)
#include "app/mainform.h"

namespace tarvik {

void TForm1::BuildExport() {}
void TForm1::SavePreviewAs() {}
bool TForm1::SavePreviewTo(const QString&) { return false; }
void TForm1::ExportAll() {}
bool TForm1::ExportAllTo(const QString&) { return false; }

}  // namespace tarvik
