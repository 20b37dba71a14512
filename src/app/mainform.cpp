#include "app/mainform.h"
#include "app/script_loading.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/answering_wait.h"
#include "app/busy_cursor.h"
#include "app/complete_drawing.h"
#include "app/connection_picker.h"
#include "app/dir_edit.h"
#include "app/drawing_watch.h"
#include "app/find_in_folder_dialog.h"
#include "app/folder_listing.h"
#include "app/freed_memory.h"
#include "app/kicad_export.h"
#include "app/layer_views.h"
#include "app/message_boxes.h"
#include "app/pane_splitters.h"
#include "app/part_inspector.h"
#include "app/path_opener.h"
#include "app/picture_colours.h"
#include "app/picture_export.h"
#include "app/picture_zoom.h"
#include "app/place_memory.h"
#include "app/preview_picture.h"
#include "app/script_watcher.h"
#include "app/section_filter.h"
#include "app/section_tooltip.h"
#include "app/settings_keys.h"
#include "app/status_notice.h"
#include "app/thumbnail_gallery.h"
#include "app/window_placement.h"
#include "core/classic/section_renderer.h"
#include "core/part_drawing.h"
#include "core/script/scanners.h"
#include "core/script/section_index.h"
#include "core/script/utilit.h"
#include "qt/display_text.h"
#include "qt/preview_image.h"

namespace tarvik {
namespace {

const QString kTitlePrefix = QStringLiteral("Tarvik - V1.0 / ");

constexpr int kPanLeftWidth = 153;
constexpr int kPanTopRHeight = 97;
constexpr int kLstBottomMargin = 10;
constexpr int kMemoRightMargin = 15;
constexpr int kPictureTop = -4;
// The memo line that a double-click scans for numbers.
constexpr int kScannedMemoLine = 5;

QFrame* NewPanel(const char* name, QWidget* parent) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  return panel;
}

QFont WindowFont() {
  QFont font = QApplication::font();
  font.setPixelSize(11);
  return font;
}

QFont MemoFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(11);
  // Where that face is missing, still ask for a monospaced one.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

// The memo's text is laid out whole, at many times its size: a part far larger than anyone reads
// there shows its first lines, then says how many are left out; a line far longer than any
// written by hand (a name of megabytes, say) shows its beginning.
constexpr std::size_t kMemoBytes = std::size_t{1} << 20;
constexpr std::size_t kMemoLineBytes = std::size_t{64} << 10;

// The panes of a layout side by side, no margin around or between them.
template <typename Layout>
Layout* Seamless(Layout* layout) {
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

QRectF RectOf(const PictureBox& box) {
  return {QPointF(box.Left, box.Top), QPointF(box.Right, box.Bottom)};
}

QString MemoText(const LineList& lines) {
  QString text;
  std::size_t bytes = 0;
  std::size_t shown = 0;
  for (; shown < lines.size() && bytes <= kMemoBytes; ++shown) {
    if (shown > 0) text += QLatin1Char('\n');
    text += DisplayBeginning(lines[shown], kMemoLineBytes);
    bytes += std::min(lines[shown].size(), kMemoLineBytes) + 1;
  }
  if (shown < lines.size()) {
    text += QStringLiteral("\n[%1 more lines of this part are not shown here]")
                .arg(lines.size() - shown);
  }
  return text;
}

}  // namespace

TForm1::TForm1(QString settingsPath, const QByteArray& openPath, QWidget* parent,
               StartOpening opening)
    : QMainWindow(parent), settingsPath_(std::move(settingsPath)) {
  setObjectName(QStringLiteral("Form1"));
  // The features in the one order they can be built in.
  // The loading and the watcher first: FormCreate lists the remembered folder, whose guide asks
  // whether a script is loaded, and what it lists is watched.
  BuildReload();
  // The controls every feature hangs on, and the preview's drawing.
  BuildControls();
  // The filter and its actions before the menus: the Find menu holds those actions.
  BuildFinding();
  BuildMenus();
  // The gallery takes its place beside the list, and its modes the View menu's first items.
  BuildGallery();
  // Export fills the File menu, which the room's folder and quit items then frame.
  BuildExport();
  // The drawing's switch and legend follow the gallery's modes in the View menu.
  BuildCompleteDrawing();
  // The room last: its folder and quit items go around export's in the File menu, its zoom
  // after the drawings in the View menu, and its status notes beside the complete drawing's.
  BuildRoom();
  // A device's connections, after the room: a click on the picture, which the room's pan tells,
  // picks one.
  BuildConnections();
  ConnectHandlers();
  // The settings read and the remembered folder listed once everything is there to take them.
  FormCreate();
  Complete->Restore(IniFile);
  OfferKinds();
  if (opening == StartOpening::kAtOnce) {
    OpenStartingPlace(openPath);
  } else {
    startPath_ = openPath;
  }
  Thumbnails->Restore(IniFile);
  RestoreRoom();
}

void TForm1::OpenStartingPlace(const QByteArray& openPath) {
  if (openPath.isEmpty() || !Opener->Open(openPath)) RestorePlace();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  setFont(WindowFont());
  resize(kStartWidth, kStartHeight);

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* columns = Seamless(new QHBoxLayout(central));

  PanLeft = NewPanel("PanLeft", central);
  PanLeft->setFixedWidth(kPanLeftWidth);
  columns->addWidget(PanLeft);
  PanRight = NewPanel("PanRight", central);
  // Only holds the panes below; its own border would frame the preview twice.
  PanRight->setFrameStyle(QFrame::NoFrame);
  columns->addWidget(PanRight, 1);

  auto* rows = Seamless(new QVBoxLayout(PanRight));
  PanTopR = NewPanel("PanTopR", PanRight);
  PanTopR->setFixedHeight(kPanTopRHeight);
  rows->addWidget(PanTopR);
  SB = new QScrollArea(PanRight);
  SB->setObjectName(QStringLiteral("SB"));
  rows->addWidget(SB, 1);

  DirEdt = new DirEdit(PanLeft);
  DirEdt->setObjectName(QStringLiteral("DirEdt"));
  DirEdt->setGeometry(8, 8, 137, 21);

  FileLst = new QListWidget(PanLeft);
  FileLst->setObjectName(QStringLiteral("FileLst"));
  FileLst->setGeometry(8, 32, 137, 137);

  TypeObjet_RG = new QGroupBox(PanLeft);
  TypeObjet_RG->setObjectName(QStringLiteral("TypeObjet_RG"));
  TypeObjet_RG->setGeometry(8, 169, 137, kKindBoxHeight);
  TypeObjet_Packages = new QRadioButton(QStringLiteral("Packages"), TypeObjet_RG);
  TypeObjet_Packages->setObjectName(QStringLiteral("TypeObjet_Packages"));
  TypeObjet_Symbols = new QRadioButton(QStringLiteral("Symbols"), TypeObjet_RG);
  TypeObjet_Symbols->setObjectName(QStringLiteral("TypeObjet_Symbols"));
  TypeObjet_Devices = new QRadioButton(QStringLiteral("Devices"), TypeObjet_RG);
  TypeObjet_Devices->setObjectName(QStringLiteral("TypeObjet_Devices"));
  // Shown only while the drawing lists devices: the box then grows by its row.
  TypeObjet_Devices->hide();
  auto* kinds = new QVBoxLayout(TypeObjet_RG);
  kinds->setContentsMargins(8, 4, 8, 4);
  kinds->setSpacing(2);
  kinds->addWidget(TypeObjet_Packages);
  kinds->addWidget(TypeObjet_Symbols);
  kinds->addWidget(TypeObjet_Devices);
  kindButtons_ = new QButtonGroup(this);
  kindButtons_->addButton(TypeObjet_Packages, 0);
  kindButtons_->addButton(TypeObjet_Symbols, 1);
  kindButtons_->addButton(TypeObjet_Devices, 2);
  TypeObjet_Packages->setChecked(true);

  LST = new SectionListBox(state_.PacRecords, PanLeft);
  LST->setObjectName(QStringLiteral("LST"));
  LST->setGeometry(8, 169 + kKindBoxHeight + kListBelowKinds, 137, 201);

  PacMemo = new QPlainTextEdit(PanTopR);
  PacMemo->setObjectName(QStringLiteral("PacMemo"));
  PacMemo->setGeometry(8, 8, 345, 81);
  PacMemo->setReadOnly(true);
  PacMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  PacMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PacMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PacMemo->setFont(MemoFont());
  QPalette memoPalette = PacMemo->palette();
  memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::ToolTipBase));
  memoPalette.setColor(QPalette::Text, memoPalette.color(QPalette::ToolTipText));
  PacMemo->setPalette(memoPalette);
  PacMemo->setPlainText(QStringLiteral("PacMemo"));

  DescrTxt = new QLineEdit(PanTopR);
  DescrTxt->setObjectName(QStringLiteral("DescrTxt"));
  DescrTxt->hide();
  LTxt = new QLineEdit(PanTopR);
  LTxt->setObjectName(QStringLiteral("LTxt"));
  LTxt->hide();

  // The picture sits four pixels above the pane's top edge; what lies behind it, and beside it
  // in a wide pane, takes a caption-like colour.
  QPalette panePalette = SB->viewport()->palette();
  panePalette.setColor(QPalette::Window, panePalette.color(QPalette::Dark));
  SB->viewport()->setPalette(panePalette);
  SB->viewport()->setBackgroundRole(QPalette::Window);
  SB->viewport()->setAutoFillBackground(true);
  auto* pictureHolder = new QWidget;
  pictureHolder->setObjectName(QStringLiteral("SBContent"));
  I = new PreviewPicture(pictureHolder);
  I->setObjectName(QStringLiteral("I"));
  I->move(0, kPictureTop);
  pictureHolder->resize(kPictureSize, kPictureSize + kPictureTop);
  SB->setWidget(pictureHolder);
  DrawWatch = new DrawingWatch(statusBar(), this);
  connect(I, &PreviewPicture::DrawingWanted, this, &TForm1::RedrawPreview);
}

void TForm1::BuildMenus() {
  FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  auto* findMenu = menuBar()->addMenu(QStringLiteral("F&ind"));
  findMenu->setObjectName(QStringLiteral("FindMenu"));
  findMenu->addAction(FocusFilterAct);
  findMenu->addAction(FindInFolderAct);
  ViewMenu = menuBar()->addMenu(QStringLiteral("&View"));
  ViewMenu->setObjectName(QStringLiteral("ViewMenu"));

  CursorLbl = new QLabel(statusBar());
  CursorLbl->setObjectName(QStringLiteral("CursorLbl"));
  // On the right, where messages about exports and reloads, shown on the left, leave it be.
  statusBar()->addPermanentWidget(CursorLbl);
  statusBar()->setSizeGripEnabled(true);
}

void TForm1::BuildGallery() {
  auto* columns = static_cast<QBoxLayout*>(centralWidget()->layout());
  Thumbnails = new ThumbnailGallery(
      this, ViewMenu, columns, columns->indexOf(PanLeft) + 1, LST, FilterEdt,
      [this](std::size_t record, QImage& preview) { return DrawThumbnail(record, preview); });
  connect(Thumbnails, &ThumbnailGallery::ChosenAgain, this, &TForm1::LSTClick);
}

void TForm1::BuildExport() {
  Export = new PictureExport(this, FileMenu, [this] {
    PictureExport::Shown shown;
    if (state_.CurFileName.isEmpty() || !state_.FileLines) return shown;
    shown.Script = state_.FileLines;
    shown.Drawing = &Complete->Current();
    // The title names the shown section; it is empty before the first selection after a load,
    // and when the file has none of the kind listed.
    if (!state_.CurItemName.isEmpty()) shown.Section = &state_.CurPac;
    shown.FileName = state_.CurFileName;
    shown.Folder = QtFolderName(state_.LastDir);
    shown.Kind = SelectedKind();
    shown.Listed = &state_.PacRecords;
    shown.Variant = Complete->Current().Drawn().Variant;
    return shown;
  });
  Kicad = new KicadLibraryExport(this, FileMenu, [this] {
    KicadLibraryExport::Shown shown;
    if (state_.CurFileName.isEmpty()) return shown;
    shown.ScriptPath = Loading->Path();
    shown.Folder = QtFolderName(state_.LastDir);
    return shown;
  });
}

void TForm1::BuildCompleteDrawing() {
  Complete = new CompleteDrawing(this, ViewMenu);
  connect(Complete, &CompleteDrawing::ModeChanged, this, &TForm1::DrawingChanged);
  connect(Complete, &CompleteDrawing::HiddenChanged, this, [this] {
    RedrawPreview();
    ChooseThumbnailDrawing();
  });
}

void TForm1::DrawingChanged() {
  OfferKinds();
  ChooseThumbnailDrawing();
  if (!Loading->Path().empty()) ListAgainKeepingSection();
}

void TForm1::ChooseThumbnailDrawing() {
  Thumbnails->StartOver();
}

bool TForm1::DrawThumbnail(std::size_t record, QImage& preview) const {
  const RPacInfo* found = state_.PacRecords.Find(record);
  if (found == nullptr) return false;
  // Each thumbnail is drawn as if it came first: the preview's drawing carries on untouched.
  const std::unique_ptr<PartDrawing> alone = Complete->Current().Alone();
  const LineList lines = alone->PartLines(*found);
  PartDrawn drawn = PartDrawn::kNoPart;
  const PicturePalette palette = Colours->Palette();
  RenderDrawing(
      [&](Surface& surface) {
        PaletteSurface shown(surface, palette);
        drawn = DrawPart(*alone, *found, lines, shown);
      },
      preview);
  return drawn != PartDrawn::kNoPart;
}

const RendererState& TForm1::PreviewState() const {
  return Complete->Classic().State();
}

void TForm1::ConnectHandlers() {
  connect(DirEdt, &DirEdit::FolderChosen, this, &TForm1::DirEdtChange);
  connect(FileLst, &QListWidget::currentItemChanged, this, [this] { FileLstDblClick(); });
  connect(FileLst, &QListWidget::itemDoubleClicked, this, [this] { FileLstDblClick(); });
  connect(kindButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) TypeObjet_RGClick();
  });
  connect(LST, &SectionListBox::CurrentRowChanged, this, [this](int row) {
    if (row >= 0) LSTClick();
  });
  // A click on the row already selected moves nothing, yet counts as a click.
  connect(LST, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (index.row() == lstRowAtPress_) LSTClick();
  });
  PanLeft->installEventFilter(this);
  PanTopR->installEventFilter(this);
  LST->viewport()->installEventFilter(this);
  PacMemo->viewport()->installEventFilter(this);
  ConnectFinding();
  connect(I, &PreviewPicture::ReadoutChanged, CursorLbl, &QLabel::setText);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      if (watched == PanLeft) PanLeftResize();
      if (watched == PanTopR) PanTopRResize();
      break;
    case QEvent::MouseButtonPress:
      if (watched == LST->viewport()) lstRowAtPress_ = LST->CurrentRow();
      break;
    case QEvent::MouseButtonDblClick:
      if (watched == PacMemo->viewport()) PacMemoDblClick();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate() {
  IniReadResult settings = ReadIniFile(settingsPath_);
  settingsReadAtStart_ = settings.Ok();
  if (!settingsReadAtStart_) {
    ShowErrorBox(this, settings.Error + QStringLiteral("\n\nThe window starts with its defaults "
                                                       "and leaves the file as it is."));
  }
  IniFile = std::move(settings.Document);

  state_.PacRecords.clear();
  state_.FileLines.reset();
  const QByteArray home = QFile::encodeName(QDir::homePath());
  state_.LastDir = IniFile.ValueBytes(kSettingsSection, kLastDirKey, home);
  if (!EnterFolder(state_.LastDir)) {
    // The remembered folder is gone or closed to us: start from the home folder instead.
    state_.LastDir = home;
    EnterFolder(state_.LastDir);
    DirEdt->SetFolder(state_.LastDir);
  }

  I->resize(kPictureSize, kPictureSize);
  SB->widget()->resize(I->width(), I->y() + I->height());

  state_.CurFileName.clear();
  state_.CurItemName.clear();
  UpdateCaption();
}

void TForm1::UpdateCaption() {
  QString title = kTitlePrefix + ShownName(state_.CurFileName) + QStringLiteral(" / ") +
                  ShownName(state_.CurItemName);
  // Qt reads "[*]" in a title as the modified-document mark; doubled, it shows as itself.
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title);
}

bool TForm1::EnterFolder(const QByteArray& folder) {
  const FolderListing listing = ListScriptFiles(folder);
  if (!listing.Ok()) {
    DirEdt->SetFolder(state_.LastDir);
    ShowErrorBox(this, listing.Error);
    return false;
  }
  ShowFileNames(listing.Names, listing.NameBytes);
  Notice->SetGuide(Loading->Path().empty() ? FirstViewGuide(listing.Names.size()) : QString());
  state_.LastDir = folder;
  DirEdt->SetFolder(folder);
  Watcher->WatchFolder(folder);
  return true;
}

void TForm1::ShowFileNames(const QStringList& names, const QList<QByteArray>& nameBytes) {
  const QSignalBlocker quiet(FileLst);
  FileLst->clear();
  FileLst->addItems(names);
  for (int i = 0; i < FileLst->count(); ++i) {
    FileLst->item(i)->setData(kFileNameBytesRole, nameBytes[i]);
    FileLst->item(i)->setToolTip(names[i]);
  }
}

void TForm1::DirEdtChange(const QByteArray& folder) {
  EnterFolder(folder);
}

void TForm1::FileLstDblClick() {
  const QListWidgetItem* item = FileLst->currentItem();
  if (item == nullptr || Loading->Busy()) return;
  const QString name = item->text();
  QByteArray nameBytes = item->data(kFileNameBytesRole).toByteArray();
  if (nameBytes.isEmpty()) nameBytes = QFile::encodeName(name);
  const std::string path = (state_.LastDir + '/' + nameBytes).toStdString();

  // Watched before it is read: a change or a deletion while the read runs is read after it.
  Watcher->WatchFile(QByteArray::fromStdString(path));
  std::optional<ScriptIndexResult> read;
  {
    const BusyCursor busy;
    read = ReadInPlaceOfScript(path);
  }
  if (!read) return;
  ScriptIndexResult& loaded = *read;
  if (!loaded.Ok()) {
    Watcher->WatchFile(QByteArray::fromStdString(Loading->Path()));
    ShowErrorBox(this, DisplayText(loaded.Error));
    return;
  }
  AdoptScript(std::make_shared<const ScriptIndex>(std::move(loaded.Index)), path);
  Loading->Named(state_.LastDir, nameBytes);
  state_.CurFileName = name;
  state_.CurItemName.clear();
  UpdateCaption();
  RefreshPacList(SelectedKind());
  if (Loading->ChangeKept()) FileChangedOnDisk();
}

std::optional<ScriptIndexResult> TForm1::ReadInPlaceOfScript(const std::string& path) {
  return Loading->Read(
      path,
      [this] {
        state_.PacRecords.clear();
        state_.FileLines.reset();
      },
      // Failed once the script was let go: nothing of it may stay listed.
      [this] {
        Filter->SetSections({}, {});
        ShowNoSection();
      });
}

void TForm1::AdoptScript(std::shared_ptr<const ScriptIndex> script, std::string path) {
  state_.FileLines = std::move(script);
  // The records of the script replaced go: the list, filled again next, was all that showed them.
  state_.PacRecords.StartOver(state_.FileLines);
  state_.GridUnit = state_.FileLines->GridUnit();
  Complete->ScriptLoaded(state_.FileLines);
  Thumbnails->StartOver();
  Layers->ScriptLoaded();
  Notice->SetFile({});
  Notice->SetGuide({});
  Loading->Adopted(std::move(path));
}

std::optional<ListedParts> TForm1::ListParts(int kind) {
  if (!state_.FileLines) return std::nullopt;
  // Listed on a thread of its own, the window answering: a change of the file told meanwhile is
  // read once the listing is over, as one told during a read is.
  std::optional<ListedParts> parts;
  Loading->WhileBusy([&] { parts = Complete->ListParts(kind, [this] { return closed_; }); });
  return parts;
}

int TForm1::SelectedKind() const {
  if (TypeObjet_Devices->isChecked()) return kDevices;
  return TypeObjet_Symbols->isChecked() ? kSymbols : kPackages;
}

void TForm1::TypeObjet_RGClick() {
  RefreshPacList(SelectedKind());
}

void TForm1::RefreshPacList(int kind) {
  {
    const BusyCursor busy;
    ListSections(kind);
  }
  // An empty list leaves the memo and the picture on the previous section.
  if (LST->Count() > 0) {
    {
      const QSignalBlocker quiet(LST);
      LST->SetCurrentRow(0);
    }
    LSTClick();
  }
}

void TForm1::ListSections(int kind) {
  std::optional<ListedParts> parts = ListParts(kind);
  const SectionRecords::Numbers listed =
      parts
          ? state_.PacRecords.Add(std::move(parts->Parts.Records), std::move(parts->Parts.Describe))
          : state_.PacRecords.Add({});
  // The list shows what the filter lets through: all of them while it is empty.
  Filter->SetSections(listed, parts ? std::move(parts->Search) : SectionSearchText());
  Notice->SetListing(Complete->ListingNote(kind, listed.End - listed.First));
  // The listing before this one, now replaced, was built on a thread of its own; its memory goes
  // back once the list and its first part show.
  QTimer::singleShot(0, this, [] { ReturnFreedMemory(); });
}

void TForm1::LSTClick() {
  const int row = LST->CurrentRow();
  if (row < 0) return;
  const QString name = LST->ItemText(row);
  const RPacInfo* record = state_.PacRecords.Described(LST->ItemRecord(row));
  if (record == nullptr) return;

  state_.CurPac = *record;
  const RPacInfo& pac = state_.CurPac;
  DescrTxt->setText(DisplayText(pac.Descr));
  I->setToolTip(SectionToolTip(name, DescrTxt->text()));
  LTxt->setText(
      QStringLiteral("%1   %2   %3").arg(pac.LineStart).arg(pac.DescrEnd).arg(pac.LineEnd));
  state_.CurItemName = name;
  if (!reloading_) followedSection_ = state_.CurItemName;
  UpdateCaption();

  LineList lines = Complete->Current().PartLines(pac);
  PacMemo->setPlainText(MemoText(lines));
  // A part chosen is drawn unmarked; its connections are listed once it is drawn. Read again
  // from disk, it keeps the connection picked while it still has it.
  const std::optional<PartConnection> picked =
      reloading_ ? Connections->PickedConnection() : std::nullopt;
  Complete->Current().Mark(std::nullopt);
  // A device chosen shows its first package variant; read again, the one shown.
  if (!reloading_) Complete->Current().ShowVariant(0);
  DrawPreview(std::move(lines));
  if (picked) Connections->PickLike(*picked);
}

void TForm1::DrawPreview(LineList lines) {
  if (DrawWatch->Drawing()) {
    // Asked from the events handled while a drawing goes on: that one stops, this one follows.
    pendingSection_ = std::move(lines);
    DrawWatch->Cancel();
    return;
  }
  const bool another = lines != shownSection_;
  shownSection_ = std::move(lines);
  shownPart_ = state_.CurPac;
  PartDrawing& drawing = Complete->Current();
  PartDrawn drawn = PartDrawn::kWhole;
  const bool whole = DrawWatch->Watch([&](DrawingProgress& progress) {
    drawn = previewGrid_.Render(drawing, shownPart_, shownSection_, I->Canvas(), &progress,
                                Colours->Look());
    return drawn != PartDrawn::kStopped;
  });
  const DrawnPart shown = drawing.Drawn();
  QRectF shownBox;
  if (drawn != PartDrawn::kNoPart) {
    I->Drawn(shown.View, shown.GridUnit);
    Complete->Shown(shownSection_);
    shownBox = RectOf(shown.Box);
  }
  ShowConnections(drawn != PartDrawn::kNoPart ? shown : DrawnPart{});
  Stopped(whole);
  I->update();
  // Another part starts in the middle of what it shows, at any zoom; a fitted view fits it.
  if (another || Zoom->FitsWindow()) Zoom->PartShown(shownBox, another);
  InspectShownPart(shown.View);
  DrawWhatCameMeanwhile();
}

void TForm1::RedrawPreview() {
  if (shownSection_.empty()) return;
  if (DrawWatch->Drawing()) {
    redrawPending_ = true;
    DrawWatch->Cancel();
    return;
  }
  // Drawn as it was drawn: what the drawing carries on to the next section stays as it is.
  const std::unique_ptr<PartDrawing> again = Complete->Current().AsBefore();
  PartDrawn drawn = PartDrawn::kWhole;
  const bool whole = DrawWatch->Watch([&](DrawingProgress& progress) {
    drawn = previewGrid_.Render(*again, shownPart_, shownSection_, I->Canvas(), &progress,
                                Colours->Look());
    return drawn != PartDrawn::kStopped;
  });
  std::optional<QRectF> hiddenBox;
  if (drawn != PartDrawn::kNoPart) {
    const QRectF box = RectOf(again->Drawn().Box);
    if (box != Zoom->ShownBox()) hiddenBox = box;
  }
  Stopped(whole);
  I->update();
  // Layers hidden or shown again change what a fitted view fits.
  if (hiddenBox) Zoom->PartShown(*hiddenBox, false);
  DrawWhatCameMeanwhile();
}

void TForm1::Stopped(bool whole) {
  // Stopped for a drawing that follows, nothing is said: that one takes the picture's place.
  const bool byUser = !whole && !pendingSection_ && !redrawPending_;
  I->SetNote(byUser ? QStringLiteral("Drawing stopped: choose the part again to draw it whole")
                    : QString());
  if (byUser) statusBar()->showMessage(QStringLiteral("Drawing stopped"), kStatusMessageMs);
}

void TForm1::DrawWhatCameMeanwhile() {
  if (pendingSection_) {
    LineList lines = std::move(*pendingSection_);
    pendingSection_.reset();
    redrawPending_ = false;
    DrawPreview(std::move(lines));
  } else if (redrawPending_) {
    redrawPending_ = false;
    RedrawPreview();
  }
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  closed_ = false;
  if (startPath_) {
    // Opened from the event loop, once the window has been put on the screen.
    QTimer::singleShot(0, this, [this, path = *std::exchange(startPath_, std::nullopt)] {
      const BusyCursor busy;
      OpenStartingPlace(path);
    });
  }
  if (screenFollowed_ || windowHandle() == nullptr) return;
  screenFollowed_ = true;
  connect(windowHandle(), &QWindow::screenChanged, this, [this] {
    if (!I->Shown().isNull() && !I->DrawnAsWanted()) {
      RedrawPreview();
    }
  });
}

void TForm1::PacMemoDblClick() {
  const QTextBlock block = PacMemo->document()->findBlockByNumber(kScannedMemoLine);
  const std::string line = block.isValid() ? block.text().toStdString() : std::string();
  NumberList numbers{};
  std::string quoted;
  const int count = ScanNumbers(line, numbers, quoted);
  ShowInfoBox(this, QString::number(count));
}

void TForm1::PanLeftResize() {
  LST->resize(LST->width(), std::max(0, PanLeft->height() - LST->y() - kLstBottomMargin));
}

void TForm1::PanTopRResize() {
  PacMemo->resize(std::max(0, PanTopR->width() - kMemoRightMargin), PacMemo->height());
}

QString TForm1::SaveSettings() {
  // Start from the file as it is now, so entries written meanwhile by others survive.
  IniReadResult current = ReadIniFile(settingsPath_);
  // A file read neither at start nor now would be replaced by this run's few entries, losing
  // whatever else it holds: it is left as it is, as the start said.
  if (!current.Ok() && !settingsReadAtStart_) return {};
  IniDocument document = current.Ok() ? std::move(current.Document) : IniFile;
  if (!document.SetValueBytes(kSettingsSection, kLastDirKey, QuotedWhereNeeded(state_.LastDir))) {
    return QStringLiteral(
               "Cannot write the settings file \"%1\": the folder name \"%2\" holds a "
               "line break or a NUL byte, which the file cannot keep")
        .arg(settingsPath_, DisplayText(state_.LastDir));
  }
  // Where the user was is kept once something was loaded; until then the file holds nothing but
  // the last folder. A place kept from an earlier run is replaced, since it may belong to
  // another folder.
  if (!state_.CurFileName.isEmpty() || !PlaceFrom(document).File.isEmpty()) {
    StorePlace(document, CurrentPlace());
  }
  Thumbnails->Store(document);
  Complete->Store(document);
  Zoom->Store(document);
  Splitters->Store(document);
  Inspector->Store(document);
  Layers->Store(document);
  Colours->Store(document);
  Export->Store(document);
  Kicad->Store(document);
  Placement->Store(document);
  const QString error = WriteIniFile(document, settingsPath_);
  if (error.isEmpty()) IniFile = std::move(document);
  return error;
}

bool TForm1::FormCloseQuery() {
  const QString error = SaveSettings();
  if (!error.isEmpty()) {
    ShowErrorBox(this, error);
    if (!AskYesNoBox(this, QStringLiteral("The last folder was not saved. Close anyway?"))) {
      return false;
    }
  }
  ForgetScript();
  return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    closed_ = true;
    DrawWatch->Cancel();
    FindDlg->close();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tarvik
