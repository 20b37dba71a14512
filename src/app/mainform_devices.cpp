// The window's devices: the kinds the drawing chosen lists offered as kind buttons, a device's
// connections listed to pick one, marked in the picture, and what a device lacks in the status
// line.

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>
#include <QStatusBar>
#include <algorithm>
#include <string>

#include "app/complete_drawing.h"
#include "app/connection_picker.h"
#include "app/mainform.h"
#include "app/message_boxes.h"
#include "app/picture_pan.h"
#include "app/preview_picture.h"
#include "app/room_sharing.h"
#include "app/status_notice.h"
#include "qt/display_text.h"

namespace tarvik {
namespace {

const QString kDevicesOffTip = QStringLiteral(
    "Devices are listed by the complete drawing: View > Complete drawing (Ctrl+D) shows them");

QString MissingText(const std::vector<std::string>& missing) {
  if (missing.empty()) return {};
  QStringList names;
  for (const std::string& name : missing) names << DisplayText(name);
  return QStringLiteral("Not in this script: %1").arg(names.join(QStringLiteral(", ")));
}

}  // namespace

QRadioButton* TForm1::KindButton(int kind) const {
  if (kind == kDevices) return TypeObjet_Devices;
  return kind == kSymbols ? TypeObjet_Symbols : TypeObjet_Packages;
}

void TForm1::OfferKinds() {
  const std::vector<int> kinds = Complete->Current().Kinds();
  int rows = 0;
  for (const int kind : {kPackages, kSymbols, kDevices}) {
    QRadioButton* button = KindButton(kind);
    const bool offered = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    if (offered && kind == kDevices) ++rows;
    button->setVisible(offered);
    if (!offered && button->isChecked()) {
      // Listed again by whoever changed the drawing, in the kind it falls back to.
      SelectKindQuietly(kPackages);
      statusBar()->showMessage(
          QStringLiteral("This drawing lists no %1: showing packages (Ctrl+D lists them)")
              .arg(button->text().toLower()),
          kStatusMessageMs);
    }
  }
  TypeObjet_RG->setToolTip(rows == 0 ? kDevicesOffTip : QString());
  // The box keeps its height for packages and symbols, and grows by a row for devices; the list
  // below it moves down by as much.
  const int row = TypeObjet_Devices->sizeHint().height() + TypeObjet_RG->layout()->spacing();
  TypeObjet_RG->resize(TypeObjet_RG->width(), kKindBoxHeight + rows * row);
  LST->move(LST->x(), TypeObjet_RG->y() + TypeObjet_RG->height() + kListBelowKinds);
  PanLeftResize();
}

void TForm1::BuildConnections() {
  Connections = new ConnectionPicker(this, ViewMenu);
  Sharing->AddDock(Connections->Dock);
  connect(Connections, &ConnectionPicker::PickedChanged, this, [this] {
    Complete->Current().Mark(Connections->Picked());
    RedrawPreview();
  });
  // Another variant draws another package, with connections of its own: none picked.
  connect(Connections, &ConnectionPicker::VariantChosen, this, [this](std::size_t variant) {
    if (shownSection_.empty()) return;
    Complete->Current().ShowVariant(variant);
    Complete->Current().Mark(std::nullopt);
    DrawPreview(shownSection_);
  });
  // A click on a pin or a pad picks its connection; the click goes on to the inspector too.
  connect(Pan, &PicturePan::Clicked, this, [this](QPointF at) {
    const double zoom = I->Zoom() > 0 ? I->Zoom() : 1;
    Connections->PickAt(at.x() / zoom, at.y() / zoom);
  });
}

void TForm1::ShowConnections(const DrawnPart& shown) {
  Connections->PartShown(shown.Connections, shown.Variants, shown.Variant);
  Notice->SetPart(MissingText(shown.Missing));
}

}  // namespace tarvik
