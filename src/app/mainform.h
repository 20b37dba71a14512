// The program's one window: folder and file choice, section list, script text and preview.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/ini_document.h"
#include "app/section_list_box.h"
#include "app/section_place.h"
#include "app/section_records.h"
#include "core/line_list.h"
#include "core/pac_info.h"
#include "core/render_state.h"
#include "core/script_index.h"
#include "qt/preview_grid.h"

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;

namespace tarvik {

class DirEdit;
class FindInFolderDialog;
class PictureExport;
class PreviewPicture;
class ScriptWatcher;
class SectionFilter;
class ThumbnailGallery;

// What the window holds for the whole run.
struct ViewerState {
  // The loaded script, null until one is; shared with whatever draws from it meanwhile.
  std::shared_ptr<const ScriptIndex> FileLines;
  SectionRecords PacRecords;  // the loaded script's section records
  QString LastDir;            // the folder listed; saved at close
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

  // settingsPath names the settings file read at start and written at close.
  explicit TForm1(QString settingsPath, QWidget* parent = nullptr);
  ~TForm1() override;

  const ViewerState& State() const { return state_; }
  const QString& SettingsPath() const { return settingsPath_; }

  // Event handlers.
  void FormCreate();
  bool FormCloseQuery();  // true when the window may close
  void DirEdtChange(const QString& folder);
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

  // Controls, named as the user interface names them.
  QFrame* PanLeft = nullptr;
  DirEdit* DirEdt = nullptr;
  QListWidget* FileLst = nullptr;
  QGroupBox* TypeObjet_RG = nullptr;
  QRadioButton* TypeObjet_Packages = nullptr;
  QRadioButton* TypeObjet_Symbols = nullptr;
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
  // Thumbnails of the sections listed, beside the list or in its place.
  ThumbnailGallery* Thumbnails = nullptr;
  // Follows the shown folder and the loaded file on disk.
  ScriptWatcher* Watcher = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConnectHandlers();
  // Lists the folder's script files; on failure shows why and changes nothing.
  bool EnterFolder(const QString& folder);
  void ShowFileNames(const QStringList& names, const QList<QByteArray>& nameBytes);
  // Live reload: the file list follows the folder, the loaded file follows its file on disk.
  void BuildReload();
  void FolderChangedOnDisk();
  void FileChangedOnDisk();
  // Lists the loaded file's sections of the shown kind again and shows the section followed,
  // or the first one when it is gone.
  void ListAgainKeepingSection();
  void ShowNoSection();
  // Takes a script read from path as the loaded one: its lines, unit and view defaults; the
  // thumbnails start over.
  void AdoptScript(std::shared_ptr<const ScriptIndex> script, std::string path);
  // Reads the script at path, letting the loaded one go once the new one is open: a file that
  // cannot be opened leaves it shown, a read that fails after leaves nothing listed. Nothing
  // when the window was closed meanwhile, or a script is being read already.
  std::optional<ScriptIndexResult> ReadInPlaceOfScript(const std::string& path);
  // Lists the loaded script's sections of a kind in LST, through the filter.
  void ListSections(int kind);
  int SelectedKind() const;
  void DrawPreview(LineList lines);
  QString SaveSettings();
  // The filter, the find action and dialog, and the keyboard focus rules.
  void BuildFinding();
  void ConnectFinding();
  // The additions that live in objects of their own, given the menus they fill.
  void BuildExport();
  void BuildGallery();
  // Reopens the file, kind and section of the last run when they are still there.
  void RestorePlace();
  SectionPlace CurrentPlace() const;
  void SelectKindQuietly(int kind);
  // LST's row of the place's section, or -1.
  int SectionRow(const SectionPlace& place) const;
  QStringList ListedFiles() const;

  ViewerState state_;
  QString settingsPath_;
  IniDocument IniFile;
  // False when the settings file was there but could not be read at start.
  bool settingsReadAtStart_ = false;
  QButtonGroup* kindButtons_ = nullptr;
  // LST's current row when the mouse went down, to tell a click on the selected item.
  int lstRowAtPress_ = -1;
  // The folder of the loaded file, and how many loads have succeeded.
  QString loadedFolder_;
  int loads_ = 0;
  // The loaded file as the file system names it.
  std::string loadedPath_;
  // The section the user last chose; a reload shows it again as soon as the file has it.
  QString followedSection_;
  bool reloading_ = false;
  bool readingScript_ = false;  // a script is being read, the window answering meanwhile
  bool closed_ = false;         // the user closed the window: a read waited for is abandoned
  // The section the picture shows, and the renderer's state before it was drawn.
  LineList shownSection_;
  RendererState stateBeforePreview_;
  PreviewGrid previewGrid_;
  bool screenFollowed_ = false;
};

}  // namespace tarvik
