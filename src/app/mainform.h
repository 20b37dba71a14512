// The program's one window: folder and file choice, section list, script text and preview.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ini_document.h"
#include "app/section_filter.h"
#include "app/section_list_box.h"
#include "app/section_place.h"
#include "app/section_records.h"
#include "core/classic/render_state.h"
#include "core/part_drawing.h"
#include "core/script/line_list.h"
#include "core/script/pac_info.h"
#include "core/script/script_index.h"
#include "qt/preview_grid.h"

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;

namespace tarvik {

class CompleteDrawing;
struct ListedParts;
class ConnectionPicker;
class DirEdit;
class DrawingWatch;
class FindInFolderDialog;
class PaneSplitters;
class LayerViews;
class PictureColours;
class PartInspector;
class PathOpener;
class RoomSharing;
class PictureExport;
class KicadLibraryExport;
class PictureZoom;
class PicturePan;
class PreviewPicture;
class ScriptLoading;
class ScriptWatcher;
class SectionFilter;
class ShortcutsHelp;
class StatusNotice;
class ThumbnailGallery;
class WindowPlacement;

// What the window holds for the whole run.
struct ViewerState {
  // The loaded script, null until one is; shared with whatever draws from it meanwhile.
  std::shared_ptr<const ScriptIndex> FileLines;
  SectionRecords PacRecords;  // the loaded script's section records
  QByteArray LastDir;         // the folder listed, as the file system names it; saved at close
  QString CurFileName;        // for the title
  QString CurItemName;        // for the title
  RPacInfo CurPac;            // copy of the selected section's record
  std::uint8_t GridUnit = 0;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kStartWidth = 586;
  static constexpr int kStartHeight = 495;
  // The kind box's height with its two rows of packages and symbols, and the gap below it to
  // the list.
  static constexpr int kKindBoxHeight = 55;
  static constexpr int kListBelowKinds = 6;

  // When the starting place (the script or folder named, else where the last run ended) is
  // opened: at once, or once the window shows, so that it shows at empty-window time however
  // long the script then takes to read.
  enum class StartOpening { kAtOnce, kOnceShown };

  // settingsPath names the settings file read at start and written at close. A script file or a
  // folder named by openPath, in the file system's bytes, is opened in place of the last run's.
  explicit TForm1(QString settingsPath, const QByteArray& openPath = {}, QWidget* parent = nullptr,
                  StartOpening opening = StartOpening::kAtOnce);
  ~TForm1() override;

  const ViewerState& State() const { return state_; }
  // The classic drawing's state of the preview, carried from one section shown to the next.
  const RendererState& PreviewState() const;
  const QString& SettingsPath() const { return settingsPath_; }

  // Event handlers.
  void FormCreate();
  bool FormCloseQuery();  // true when the window may close
  void DirEdtChange(const QByteArray& folder);
  void FileLstDblClick();
  void TypeObjet_RGClick();
  void LSTClick();
  void PacMemoDblClick();
  void PanLeftResize();
  void PanTopRResize();

  void UpdateCaption();
  void RefreshPacList(int kind);
  // Draws the section shown once more exactly as it was drawn, at the picture's density of now:
  // for a window moved to a screen of another density. The state carried from one section to
  // the next stays as it is.
  void RedrawPreview();

  // Shows a section of a listed file: enters its folder and selects the file (loading it unless
  // it is the one loaded), its kind and the section, found by name at its row or else anywhere in
  // the list; the filter is emptied first. False when it cannot be shown.
  bool GoToSection(const SectionPlace& place);
  // Opens the "Find in folder" dialog, proposing the filter's text.
  void FindInFolder();
  // Lists the folder and loads the file of that name in it, given in the file system's bytes,
  // again when it is the one loaded. False when it cannot be loaded.
  bool OpenScript(const QByteArray& folder, const QByteArray& fileName);

  // Controls, named as the user interface names them.
  QFrame* PanLeft = nullptr;
  DirEdit* DirEdt = nullptr;
  QListWidget* FileLst = nullptr;
  QGroupBox* TypeObjet_RG = nullptr;
  QRadioButton* TypeObjet_Packages = nullptr;
  QRadioButton* TypeObjet_Symbols = nullptr;
  // Shown while the drawing chosen lists devices.
  QRadioButton* TypeObjet_Devices = nullptr;
  SectionListBox* LST = nullptr;
  QFrame* PanRight = nullptr;
  QFrame* PanTopR = nullptr;
  QPlainTextEdit* PacMemo = nullptr;
  QLineEdit* DescrTxt = nullptr;
  QLineEdit* LTxt = nullptr;
  QScrollArea* SB = nullptr;
  PreviewPicture* I = nullptr;
  // For finding parts: the filter over LST, the search across the folder.
  QLineEdit* FilterEdt = nullptr;
  SectionFilter* Filter = nullptr;
  QAction* FocusFilterAct = nullptr;
  QAction* FindInFolderAct = nullptr;
  FindInFolderDialog* FindDlg = nullptr;
  // The menus, and the status line below the picture with the coordinates under the pointer.
  QMenu* FileMenu = nullptr;
  QMenu* ViewMenu = nullptr;
  QLabel* CursorLbl = nullptr;
  // Pictures written out as tarvik-render writes them.
  PictureExport* Export = nullptr;
  KicadLibraryExport* Kicad = nullptr;
  // Thumbnails of the sections listed, beside the list or in its place.
  ThumbnailGallery* Thumbnails = nullptr;
  // The loaded file, read on a thread of its own, one read at a time.
  ScriptLoading* Loading = nullptr;
  // Follows the shown folder and the loaded file on disk.
  ScriptWatcher* Watcher = nullptr;
  // The complete drawing beside the classic one, switched in the View menu.
  CompleteDrawing* Complete = nullptr;
  // A device's connections, one of them marked in the picture.
  ConnectionPicker* Connections = nullptr;
  // The standing notes on the left of the status line.
  StatusNotice* Notice = nullptr;
  // The preview's drawing under way: the wait cursor, its progress, Escape to stop it.
  DrawingWatch* DrawWatch = nullptr;
  // The picture's zoom, the panels' edges, the window's size and place.
  PictureZoom* Zoom = nullptr;
  PicturePan* Pan = nullptr;
  // Pad and pin numbers, the object under the pointer, measuring.
  PartInspector* Inspector = nullptr;
  // The layers the complete drawing shows, chosen at once.
  LayerViews* Layers = nullptr;
  // The picture's colours: light, or dark.
  PictureColours* Colours = nullptr;
  PaneSplitters* Splitters = nullptr;
  RoomSharing* Sharing = nullptr;
  WindowPlacement* Placement = nullptr;
  // Script files and folders named on the command line or dropped on the window.
  PathOpener* Opener = nullptr;
  QAction* ChooseFolderAct = nullptr;
  QAction* QuitAct = nullptr;
  ShortcutsHelp* Shortcuts = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  // Lists the folder's script files; on failure shows why and changes nothing.
  bool EnterFolder(const QByteArray& folder);
  void ShowFileNames(const QStringList& names, const QList<QByteArray>& nameBytes);
  // Live reload: the file list follows the folder, the loaded file follows its file on disk.
  void BuildReload();
  void FolderChangedOnDisk();
  // Reads the loaded file again; a change told while a read runs is read once that read is over,
  // however many were told meanwhile.
  void FileChangedOnDisk();
  void ReadLoadedScriptAgain();
  // Lists the loaded file's sections of the shown kind again and shows the section followed,
  // or the first one when it is gone.
  void ListAgainKeepingSection();
  void ShowNoSection();
  // Nothing of the loaded script stays held or shown: no file chosen, listed, titled or followed.
  void ForgetScript();
  // Takes a script read from path as the loaded one: its lines, unit and view defaults; the
  // thumbnails start over.
  void AdoptScript(std::shared_ptr<const ScriptIndex> script, std::string path);
  // Reads the script at path, letting the loaded one go once the new one is open: a file that
  // cannot be opened leaves it shown, a read that fails after leaves nothing listed. Nothing
  // when the window was closed meanwhile, or a script is being read already.
  std::optional<ScriptIndexResult> ReadInPlaceOfScript(const std::string& path);
  // Lists the loaded script's sections of a kind in LST, through the filter; the status line
  // says so when there are none.
  void ListSections(int kind);
  // The loaded script's parts of a kind as the drawing chosen lists them; nothing without a
  // script or when the window was closed meanwhile.
  std::optional<ListedParts> ListParts(int kind);
  int SelectedKind() const;
  QRadioButton* KindButton(int kind) const;
  // The kind buttons offer the kinds the drawing chosen lists, the box and the list below it
  // making room for each; a kind no longer offered falls back to packages, and the status line
  // says so.
  void OfferKinds();
  // A device's connections and what it lacks, once it is drawn; the connection picked marked.
  void BuildConnections();
  void ShowConnections(const DrawnPart& shown);
  void DrawPreview(LineList lines);
  // After a drawing: a note on the picture when the user stopped it.
  void Stopped(bool whole);
  // Draws what was asked for while the last drawing went on.
  void DrawWhatCameMeanwhile();
  QString SaveSettings();
  // The filter, the find action and dialog, and the keyboard focus rules.
  void BuildFinding();
  void ConnectFinding();
  // The additions that live in objects of their own, given the menus they fill.
  void BuildExport();
  void BuildGallery();
  void BuildCompleteDrawing();
  // The drawing was switched: the list, the preview and the thumbnails follow it.
  void DrawingChanged();
  // The thumbnails of the drawing chosen.
  void ChooseThumbnailDrawing();
  bool DrawThumbnail(std::size_t record, QImage& preview) const;
  void BuildRoom();
  void RestoreRoom();
  // Tells the inspector the part just drawn in view.
  void InspectShownPart(const RViewParams& view);
  // Reopens the file, kind and section of the last run when they are still there.
  void RestorePlace();
  // Opens what the command line named, else where the last run ended.
  void OpenStartingPlace(const QByteArray& openPath);
  SectionPlace CurrentPlace() const;
  void SelectKindQuietly(int kind);
  // LST's row of the place's section, or -1.
  int SectionRow(const SectionPlace& place) const;
  QStringList ListedFiles() const;
  // FileLst's item of the file of that name, as the file system names it, or null.
  QListWidgetItem* ListedFile(const QByteArray& name) const;

  ViewerState state_;
  QString settingsPath_;
  IniDocument IniFile;
  // False when the settings file was there but could not be read at start.
  bool settingsReadAtStart_ = false;
  QButtonGroup* kindButtons_ = nullptr;
  // LST's current row when the mouse went down, to tell a click on the selected item.
  int lstRowAtPress_ = -1;
  // The section the user last chose; a reload shows it again as soon as the file has it.
  QString followedSection_;
  bool reloading_ = false;
  bool closed_ = false;  // the user closed the window: a read waited for is abandoned
  // The section the picture shows and its record.
  LineList shownSection_;
  RPacInfo shownPart_;
  PreviewGrid previewGrid_;
  // Asked for while a drawing went on, to draw once it has stopped.
  std::optional<LineList> pendingSection_;
  bool redrawPending_ = false;
  bool screenFollowed_ = false;
  // The starting place waiting for the window to show, when it is opened then.
  std::optional<QByteArray> startPath_;
};

}  // namespace tarvik
