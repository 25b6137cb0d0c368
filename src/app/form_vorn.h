// FormVORN: the program's one window, the diagram on the left and the input column on the right, with
// the layout, export, shift and close commands.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/def_edit.h"
#include "app/input_combo_box.h"
#include "app/input_edit.h"
#include "app/paint_box.h"
#include "app/pass_balance_block.h"
#include "app/save_folders.h"
#include "app/user_prompts.h"
#include "design/best_layout.h"
#include "engine/layout_result.h"
#include "engine/request_inputs.h"

namespace ruvo::app {

class InputChangeNotice;
class LayoutViewControls;
class OutputNotice;

inline constexpr const char* kWindowCaption = "Ruvo排管引擎";

class TFormVORN : public QWidget {
  Q_OBJECT

 public:
  explicit TFormVORN(QWidget* parent = nullptr);
  ~TFormVORN() override;

  // 宋体 at 12 pixels, falling back to a Song/Ming-style font that ships with the system.
  static QFont WindowFont();

  // Message boxes and the save dialog go through `prompts` from now on.
  void SetPrompts(std::unique_ptr<UserPrompts> prompts);
  UserPrompts& prompts() const { return *prompts_; }
  char decimalSeparator() const { return decimalSeparator_; }
  // The inputs' texts as the layout command reads them, the partition offset included.
  RequestTexts InputTexts() const;

  double PartitionOffset() const { return partitionOffset_; }
  const QString& ScriptFileName() const { return scriptFileName_; }
  // The program's own folder, ending in '/': where the script dialog has always opened.
  const QString& ScriptFolder() const { return scriptFolder_; }
  // Where the script dialog opens: ScriptFolder() where the user can write it and it is not a system
  // folder (an installed program's /usr/bin), else the folder last used for scripts, else documents.
  QString ScriptDialogFolder() const;
  // The layout on screen; empty before the first.
  const LayoutResult& lastLayout() const { return lastLayout_; }
  const QImage& logo() const { return logo_; }

  // The layout command: reads every input, lays out and draws, shows the clearances used, stamps
  // the logo. A refused input or layout changes nothing and is shown to the user.
  void btDoClick();
  // The export command: asks for the script file, writes the last layout at the chosen scale, then
  // lays out again; a failure of the export is shown after that redraw.
  void Button2Click();
  void Button3Click();
  // Warns when the pitch leaves less than 2 mm between tubes.
  void edPtExit();
  // Enables the axis selector and the shift buttons for the chosen arrangement; resets the shift.
  void cbPassChange();
  // Move the outer partition lane in steps of 0.01 within -0.08 ... 0.08, or back to 0, and lay out.
  void SBLeftClick();
  void SBZeroClick();
  void SBRightClick();

  // "方案比较…": ranks the candidates of the inputs in a dialog; a refused input is shown instead.
  void btCompareClick();
  // "管数表…": opens the tube-count table dialog over the inputs.
  void btTableClick();
  // Sets the axis choice (where the arrangement offers it), the turn and the offset of `candidate`,
  // then lays out.
  void ApplyCandidate(const design::Candidate& candidate);
 signals:
  // A layout is on screen: lastLayout() and the diagram have just changed.
  void layoutShown();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 public:
  // A stopped command: shown in the error box (message with its full stop) or a plain box.
  struct Failure {
    bool errorBox = true;
    QString text;  // as shown
  };

 private:

  void CreateControls();
  void CreateDesignButtons();
  void CreateUTubeInputs();
  void ConnectEvents();
  void SetTabOrder();
  void FormCreate();
  std::optional<Failure> RunLayout();
  void Show(const Failure& failure);
  void ShowPartitionOffset();
  double ReadNumber(const QString& text) const;

 public:
  // The controls, named as the window's logic names them (also their objectName()).
  QLabel* Image1 = nullptr;
  QLabel* lbSTD = nullptr;
  TComboBox* cbSTD = nullptr;
  QLabel* lbDs = nullptr;
  TEdit* edDs = nullptr;
  QLabel* lbd0 = nullptr;
  TEdit* edd0 = nullptr;
  QLabel* lbPt = nullptr;
  TEdit* edPt = nullptr;
  QLabel* lbss = nullptr;
  TDefEdit* edss = nullptr;
  TEdit* edssGB = nullptr;
  QLabel* lbbs = nullptr;
  TDefEdit* edbs = nullptr;
  TEdit* edbsGB = nullptr;
  QLabel* lbPass = nullptr;
  TComboBox* cbPass = nullptr;
  QLabel* lbat = nullptr;
  TComboBox* cbat = nullptr;
  QLabel* linaxes = nullptr;
  TComboBox* cbinaxes = nullptr;
  QCheckBox* cbroate = nullptr;
  QToolButton* SBLeft = nullptr;
  QToolButton* SBZero = nullptr;
  QToolButton* SBRight = nullptr;
  QPushButton* btDo = nullptr;
  QPushButton* Button2 = nullptr;
  QLabel* Label1 = nullptr;
  TComboBox* cbScale = nullptr;
  QPushButton* Button3 = nullptr;
  QFrame* Panel1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  // Beside the described controls: the tubes of every pass and the 12-pass offset.
  PassBalanceBlock* passBalance = nullptr;
  QLabel* partitionOffsetLabel = nullptr;
  // U-tube bundle: "U形管" right of the head type, the bend radius right of the shell diameter.
  QCheckBox* cbUTube = nullptr;
  QLineEdit* edBendRadius = nullptr;
  // The design aids, low in the right panel: "方案比较…" and "管数表…".
  QPushButton* btCompare = nullptr;
  QPushButton* btTable = nullptr;
  // Beside them too: the stale-input notice, the layout view and output buttons.
  InputChangeNotice* inputNotice = nullptr;
  LayoutViewControls* viewControls = nullptr;
  // Under them: the confirmation of a save or a copy, naming the file.
  OutputNotice* outputNotice = nullptr;

 private:
  std::unique_ptr<UserPrompts> prompts_;
  LayoutResult lastLayout_;
  QImage logo_;
  const char decimalSeparator_;
  double partitionOffset_ = 0;
  QString scriptFileName_;
  QString scriptFolder_;
  SaveFolders scriptFolders_;
  bool placed_ = false;
};

}  // namespace ruvo::app
