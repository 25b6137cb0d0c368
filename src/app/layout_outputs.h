// Every output of the last layout from the window: print (with preview), PDF, SVG, PNG, DXF, the
// drilling list, and a picture on the clipboard. One set of actions, offered by the 输出… button
// and the right-click menus of the diagram and of the layout view.
#pragma once

#include <QAction>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/design_document.h"
#include "app/layout_scene.h"
#include "app/save_folders.h"
#include "app/user_prompts.h"

namespace ruvo::app {

// What the window's files are written with beyond the layout: the user's choices for them.
struct OutputSettings {
  DrillingListOptions drilling;  // the drilling list's order (the hole numbers) and origin
  ReleaseSheetOptions sheet;     // the PDF's title block, paper and scale
  solid::TubeSheetPlate plate;   // the STEP solid's plate, mm
};

// One kind of file: its action, dialog and writer.
struct FileOutput {
  QString key;         // the kind, for the folder memory and the action's objectName ("pdf", ...)
  QString actionText;  // e.g. "保存为 PDF…"
  OutputFileKind kind;
  QString defaultName;  // offered the first time, e.g. "布管图.pdf"
  // Writes the layout to `path` (local 8-bit file name), as built where the scene has a tube sheet as
  // built, replacing a file only once the new one is complete; throws with the message the error box
  // shows.
  std::function<void(const std::string& path, const LayoutScene& scene, const OutputSettings& settings)> write;
  // Asks for the drilling list's options before the file's name.
  bool asksDrillingOptions = false;
  // Asks for the release drawing's title block and paper before the file's name.
  bool asksSheetOptions = false;
  // A second kind offered in the same save dialog, written by `sheetWrite`: the file with the release
  // sheet round the tube sheet (frame, title block, data table), whose title block, paper and scale
  // are asked for once it is chosen. The dialog offers the kind chosen last.
  std::optional<OutputFileKind> sheetKind{};
  std::function<void(const std::string& path, const LayoutScene& scene, const OutputSettings& settings)> sheetWrite{};
  // Asks for the tube sheet's plate (thickness, outside diameter) before the file's name.
  bool asksSheetPlate = false;
};

// The files the window writes, in menu order.
std::vector<FileOutput> WindowFileOutputs();

// The picture put on the clipboard.
QImage ClipboardPicture(const LayoutScene& scene);

// The notices of a written file ("已保存 /path/布管图.pdf") and of the copied picture.
QString SavedNotice(const QString& path);
QString CopiedNotice();

class LayoutOutputs : public QObject {
  Q_OBJECT

 public:
  // Dialogs and boxes are modal over `owner` and go through `prompts()`; the files are those of
  // `document`'s tube sheet as built, with its drilling list's and title block's settings.
  LayoutOutputs(QWidget* owner, std::function<UserPrompts&()> prompts, DesignDocument* document);

  QMenu* menu() const { return menu_; }
  QAction* printAction() const { return print_; }
  QAction* copyAction() const { return copy_; }
  // "查看弯管表…": the bend schedule of a U-tube bundle in a table, with its save.
  QAction* bendScheduleAction() const { return bendSchedule_; }
  // The action saving the `key` file ("pdf", "svg", "png", "dxf", "csv", "bends", "step"), if the
  // window has it.
  QAction* fileAction(const QString& key) const { return files_.value(key); }
  // The actions act only while there is a layout.
  void SetAvailable(bool available);

  void Print();
  void CopyPicture();
  // Opens the bend schedule of the tube sheet as built in a table of its own (not modal).
  void ShowBendSchedule();
  // Asks for the file's name and writes it; a failure is shown in the error box.
  void Save(const FileOutput& output);
  // The save dialog of every output, for a `kind` file kept apart as `key`: it opens in the folder
  // last used for `key` (else the documents folder) offering the name chosen last (else
  // `defaultName`), and remembers the choice. Nothing when the user cancels.
  std::optional<QString> AskFile(const QString& key, const OutputFileKind& kind, const QString& defaultName);
  // The same dialog offering `kinds`, the one chosen last for `key` (else the first) at first.
  std::optional<ChosenFile> AskFileChoice(const QString& key, const std::vector<OutputFileKind>& kinds,
                                          const QString& defaultName);

  SaveFolders& folders() { return folders_; }
  // The paper and scale chosen last, with the document's drilling list and title block.
  OutputSettings settings() const;

 signals:
  // A file was written or the picture copied: `notice` says which, in a short line.
  void done(const QString& notice);

 private:
  // The release drawing's title block, paper and scale, asked; false when the user cancels.
  bool AskSheetOptions();

  QWidget* owner_;
  std::function<UserPrompts&()> prompts_;
  DesignDocument* document_;
  std::vector<FileOutput> outputs_;
  QMenu* menu_;
  QAction* print_;
  QAction* copy_;
  QAction* bendSchedule_;
  QHash<QString, QAction*> files_;
  QHash<QString, QString> lastNames_;  // by kind: the file name chosen last
  QHash<QString, size_t> lastKinds_;   // by kind: the filter chosen last where there are several
  SaveFolders folders_;
  ReleaseSheetOptions sheet_;  // the title block is the document's
  // The plate asked last; thickness 0 until asked, the diameter then the shell's.
  bool grooves_ = true;  // the STEP solid's partition grooves, as last asked
};

}  // namespace ruvo::app
