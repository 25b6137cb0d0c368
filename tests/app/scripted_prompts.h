// A stand-in for the window's message boxes and save dialog: records what was shown and answers the
// dialog from a list, so widget tests run without a person.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/user_prompts.h"

namespace ruvo::app::test {

class ScriptedPrompts : public UserPrompts {
 public:
  enum class Kind { Error, Message };
  struct Shown {
    Kind kind;
    QString text;
    bool operator==(const Shown&) const = default;
  };

  void ShowError(const QString& message) override { Record({Kind::Error, message}); }
  void ShowMessage(const QString& message) override { Record({Kind::Message, message}); }
  std::optional<QString> AskScriptFileName(const QString& fileName, const QString& folder) override {
    questions.emplace_back(fileName, folder);
    return NextAnswer();
  }
  std::optional<QString> AskSaveFileName(const OutputFileKind& kind, const QString& folder,
                                         const QString& fileName) override {
    saveQuestions.push_back({kind.suffix, folder, fileName});
    return NextAnswer();
  }
  std::optional<ChosenFile> AskSaveFileChoice(const std::vector<OutputFileKind>& kinds, size_t offered,
                                              const QString& folder, const QString& fileName) override {
    saveQuestions.push_back({kinds[offered].suffix, folder, fileName});
    offeredKinds.push_back(offered);
    size_t kind = offered;
    if (!kindAnswers.empty()) {
      kind = kindAnswers.front();
      kindAnswers.pop_front();
    }
    const std::optional<QString> path = NextAnswer();
    if (!path) return std::nullopt;
    return ChosenFile{*path, kind};
  }

  std::optional<QString> AskOpenFileName(const OutputFileKind& kind, const QString& folder) override {
    openQuestions.push_back({kind.suffix, folder, QString()});
    return NextAnswer();
  }
  UnsavedChoice AskSaveChanges(const QString& fileName) override {
    unsavedQuestions.push_back(fileName);
    if (unsavedAnswers.empty()) return UnsavedChoice::Cancel;
    const UnsavedChoice choice = unsavedAnswers.front();
    unsavedAnswers.pop_front();
    return choice;
  }

  std::optional<DrillingListOptions> AskDrillingListOptions(const DrillingListOptions& current) override {
    drillingQuestions.push_back(current);
    if (drillingAnswers.empty()) return current;  // OK on what the dialog shows
    const std::optional<DrillingListOptions> answer = drillingAnswers.front();
    drillingAnswers.pop_front();
    return answer;
  }

  std::optional<ReleaseSheetOptions> AskReleaseSheetOptions(const ReleaseSheetOptions& current) override {
    sheetQuestions.push_back(current);
    if (sheetAnswers.empty()) return current;
    const std::optional<ReleaseSheetOptions> answer = sheetAnswers.front();
    sheetAnswers.pop_front();
    return answer;
  }

  std::optional<solid::TubeSheetPlate> AskSheetPlate(const solid::TubeSheetPlate& current) override {
    plateQuestions.push_back(current);
    if (plateAnswers.empty()) return current;
    const std::optional<solid::TubeSheetPlate> answer = plateAnswers.front();
    plateAnswers.pop_front();
    return answer;
  }

  std::vector<Shown> shown;
  // Called as each box is shown, to look at the window at that moment.
  std::function<void(const Shown&)> onShow;
  // The dialogs' answers in turn (save and open alike): a path, or nullopt for Cancel (also once the
  // list is used up).
  std::deque<std::optional<QString>> answers;
  // (file name, folder) the script dialog was opened with, each time.
  std::vector<std::pair<QString, QString>> questions;
  struct SaveQuestion {
    QString suffix;
    QString folder;
    QString fileName;
  };
  // The other files' dialogs: their suffix, folder and offered name, each time.
  std::vector<SaveQuestion> saveQuestions;
  // Where a dialog offers several kinds of file: the kind chosen in turn (the one offered once the list
  // is used up), and the one offered, each time.
  std::deque<size_t> kindAnswers;
  std::vector<size_t> offeredKinds;
  // The open dialogs: their suffix and folder, each time.
  std::vector<SaveQuestion> openQuestions;
  // The answers to unsaved changes in turn (Cancel once the list is used up), and the file names asked about.
  std::deque<UnsavedChoice> unsavedAnswers;
  std::vector<QString> unsavedQuestions;
  // The drilling list's options dialog: the answers in turn (nullopt for Cancel; OK on the options
  // shown once the list is used up) and the options it was opened with, each time.
  std::deque<std::optional<DrillingListOptions>> drillingAnswers;
  std::vector<DrillingListOptions> drillingQuestions;
  // The same for the release drawing's dialog before the PDF's file name.
  std::deque<std::optional<ReleaseSheetOptions>> sheetAnswers;
  std::vector<ReleaseSheetOptions> sheetQuestions;
  // The same for the tube sheet's plate before the STEP file's name.
  std::deque<std::optional<solid::TubeSheetPlate>> plateAnswers;
  std::vector<solid::TubeSheetPlate> plateQuestions;

 private:
  std::optional<QString> NextAnswer() {
    if (answers.empty()) return std::nullopt;
    // Read apart, as g++ 12 warns falsely about copying an optional QString.
    const bool cancelled = !answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled) return std::nullopt;
    return path;
  }
  void Record(const Shown& box) {
    shown.push_back(box);
    if (onShow) onShow(box);
  }
};

}  // namespace ruvo::app::test
