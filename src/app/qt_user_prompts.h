// The window's message boxes and save dialog, as Qt shows them.
#pragma once

#include <QWidget>

#include "app/user_prompts.h"

namespace ruvo::app {

// The caption of every message and error box.
inline constexpr const char* kApplicationTitle = "Ruvo";

class QtUserPrompts : public UserPrompts {
 public:
  // Boxes and dialogs are modal over `owner` (not owned).
  explicit QtUserPrompts(QWidget* owner) : owner_(owner) {}

  void ShowError(const QString& message) override;
  void ShowMessage(const QString& message) override;
  // A folder (or the folder of `fileName`) that is missing, not writable or in a special file tree
  // gives way to the user's documents folder.
  std::optional<QString> AskScriptFileName(const QString& fileName, const QString& folder) override;
  std::optional<QString> AskSaveFileName(const OutputFileKind& kind, const QString& folder,
                                         const QString& fileName) override;
  std::optional<ChosenFile> AskSaveFileChoice(const std::vector<OutputFileKind>& kinds, size_t offered,
                                              const QString& folder, const QString& fileName) override;
  std::optional<QString> AskOpenFileName(const OutputFileKind& kind, const QString& folder) override;
  UnsavedChoice AskSaveChanges(const QString& fileName) override;
  std::optional<DrillingListOptions> AskDrillingListOptions(const DrillingListOptions& current) override;
  std::optional<ReleaseSheetOptions> AskReleaseSheetOptions(const ReleaseSheetOptions& current) override;
  std::optional<solid::TubeSheetPlate> AskSheetPlate(const solid::TubeSheetPlate& current) override;

 private:
  QWidget* owner_;
};

}  // namespace ruvo::app
