// The questions and messages the window puts to the user, behind an interface so tests can answer
// them without a person.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "built/drilling_order.h"
#include "export/release_sheet.h"
#include "solid/sheet_holes.h"

namespace ruvo::app {

// A kind of file the window writes: the save dialog's filter and the suffix added to a bare name.
struct OutputFileKind {
  QString filter;  // e.g. "PDF 文件 (*.pdf)"
  QString suffix;  // e.g. "pdf"
};

// The answer of a save dialog that offers several kinds of file: the path and the kind chosen (its
// index among those offered).
struct ChosenFile {
  QString path;
  size_t kind = 0;
};

// The answer to unsaved changes of the design file.
enum class UnsavedChoice { Save, Discard, Cancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // The error box: `message` as given (the caller adds the full stop), the application title as
  // caption, an error icon and OK.
  virtual void ShowError(const QString& message) = 0;
  // A plain message box with OK.
  virtual void ShowMessage(const QString& message) = 0;
  // The save dialog for a script file: opens on `fileName` if set, else in `folder`. Gives the chosen
  // path (with ".scr" added to a bare name; replacing an existing file already agreed to), or nothing
  // when the user cancels.
  virtual std::optional<QString> AskScriptFileName(const QString& fileName, const QString& folder) = 0;
  // The save dialog for a `kind` file: opens in `folder` offering `fileName`. Gives the chosen path
  // (suffix added to a bare name, replacing agreed to), or nothing when the user cancels.
  virtual std::optional<QString> AskSaveFileName(const OutputFileKind& kind, const QString& folder,
                                                 const QString& fileName) = 0;
  // The save dialog offering each of `kinds` (their filters in this order, `offered` chosen at first):
  // opens in `folder` offering `fileName`. Gives the chosen path (the chosen kind's suffix added to a
  // bare name, replacing agreed to) and kind, or nothing when the user cancels.
  virtual std::optional<ChosenFile> AskSaveFileChoice(const std::vector<OutputFileKind>& kinds, size_t offered,
                                                      const QString& folder, const QString& fileName) = 0;
  // The open dialog for a `kind` file, in `folder`: the chosen path, or nothing when cancelled.
  virtual std::optional<QString> AskOpenFileName(const OutputFileKind& kind, const QString& folder) = 0;
  // "<fileName> 有未保存的更改" with 保存, 不保存 and 取消.
  virtual UnsavedChoice AskSaveChanges(const QString& fileName) = 0;
  // The drilling list's order and origin, starting from `current`; nothing when the user cancels.
  virtual std::optional<DrillingListOptions> AskDrillingListOptions(const DrillingListOptions& current) = 0;
  // The release drawing's title block, paper and scale, starting from `current`; nothing on cancel.
  virtual std::optional<ReleaseSheetOptions> AskReleaseSheetOptions(const ReleaseSheetOptions& current) = 0;
  // The tube sheet's plate for its STEP solid (thickness, outside diameter, mm), starting from
  // `current`; nothing when the user cancels.
  virtual std::optional<solid::TubeSheetPlate> AskSheetPlate(const solid::TubeSheetPlate& current) = 0;
};

}  // namespace ruvo::app
