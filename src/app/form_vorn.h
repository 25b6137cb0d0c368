// FormVORN: the program's one window, the diagram on the left and the input column on the right, with
// the layout, export, shift and close commands.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/def_edit.h"
#include "app/design_document.h"
#include "app/input_combo_box.h"
#include "app/input_edit.h"
#include "app/paint_box.h"
#include "app/pass_balance_block.h"
#include "app/save_folders.h"
#include "app/user_prompts.h"
#include "app/window_caption.h"
#include "design/best_layout.h"
#include "document/design.h"
#include "engine/layout_result.h"
#include "engine/request_inputs.h"

namespace ruvo::app {

class ChecksBlock;
class DesignFileControls;
class InputChangeNotice;
class LanguageChoice;
class LayoutViewControls;
class OutputNotice;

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
  // The inputs' texts as typed (in the design's unit), the partition offset included.
  RequestTexts InputTexts() const;
  // The same with the lengths in millimetres: what the layout command and the design aids read.
  RequestTexts InputTextsInMillimetres() const;
  // 单位: the boxes' lengths shown in `unit` (converted: InputsInUnit), read in it from now on, and
  // the unit kept in the design; one step of the undo stack, which brings both back.
  void SetUnits(LengthUnit unit);
  // The inverse: every box and selector shows `texts` (a selector's index outside its items shows no
  // item), then the partition offset. The pass selector's rules run as for a choice of the user's.
  void SetInputTexts(const RequestTexts& texts);
  // What the user set: the document's design, whose inputs and script scale are the boxes' texts.
  const Design& CurrentDesign() const { return document_->design(); }
  // Puts `design` in the document (its decimal separator is the window's own), shows it and lays it out.
  void ShowDesign(const Design& design);
  // The design, the layout on screen and its tube sheet as built, the design file, the undo stack.
  DesignDocument* document() const { return document_; }

  InputChangeNotice* inputNotice() const { return inputNotice_; }
  OutputNotice* outputNotice() const { return outputNotice_; }
  LayoutViewControls* viewControls() const { return viewControls_; }
  ChecksBlock* checksBlock() const { return checksBlock_; }
  DesignFileControls* designFile() const { return designFile_; }
  LanguageChoice* languageChoice() const { return languageChoice_; }

  double PartitionOffset() const { return partitionOffset_; }
  const QString& ScriptFileName() const { return scriptFileName_; }
  // The program's own folder, ending in '/': where the script dialog has always opened.
  const QString& ScriptFolder() const { return scriptFolder_; }
  // Where the script dialog opens: ScriptFolder() where the user can write it and it is not a system
  // folder (an installed program's /usr/bin), else the folder last used for scripts, else documents.
  QString ScriptDialogFolder() const;
  // The layout on screen as laid out (what the diagram draws); empty before the first.
  const LayoutResult& lastLayout() const { return document_->layout(); }
  const QImage& logo() const { return logo_; }

  // The layout command: reads every input, lays out and draws, shows the clearances used, stamps
  // the logo. A refused input or layout changes nothing and is shown to the user. With inputs other
  // than the last layout's it is one step of the document's undo stack.
  void btDoClick();
  // The export command: asks for the script file, writes the tube sheet as built at the chosen scale,
  // then lays out again; a failure of the export is shown after that redraw.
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
  // "最小壳径…": opens the smallest-shell dialog over the inputs; its answer, applied, goes into the
  // shell box and is laid out.
  void btSizeClick();
  // Sets the axis choice (where the arrangement offers it), the column shift (where no plate runs on
  // the vertical axis), the turn and the offset of `candidate`, then lays out.
  void ApplyCandidate(const design::Candidate& candidate);
 signals:
  // An input, the script scale or the partition offset may have changed (the document follows).
  void inputsChanged();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Closing or quitting over unsaved changes of the design file asks first.
  void closeEvent(QCloseEvent* event) override;

 public:
  // A stopped command: shown in the error box (message with its full stop) or a plain box.
  struct Failure {
    bool errorBox = true;
    QString text;  // as shown
  };

 private:

  void CreateControls();
  void CreateDesignButtons();
  void CreateAddedInputs();
  // The heat-transfer area of the tube sheet as built beside the tube length box; empty without a length.
  void ShowArea();
  void CreateUTubeInputs();
  // The bend radius box's placeholder and tooltip name the rule set whose radius a blank box takes.
  void ShowBendRadiusStandard();
  void CreateUnitControls();
  // The design's unit beside the boxes, in the menu's check and in the captions that name it.
  void ShowUnits();
  // The document set the unit (a unit step, its undo or redo): the labels and the clearances used.
  void UnitsRestored();
  // The clearances the layout on screen used, in the boxes beside ss and bs that show them.
  void ShowClearancesUsed();
  void ConnectEvents();
  void FollowDocument();
  // The boxes' texts and the script scale into the document.
  void TypedInputsChanged();
  // The document's inputs and script scale into the boxes (undo, redo, an opened design).
  void ShowDocumentInputs();
  // The document's layout as laid out: the diagram, the clearances used, the offset.
  void ShowLaidOut();
  // The document's tube sheet as built: the area.
  void ShowSheet();
  void SetTabOrder();
  void FormCreate();
  std::optional<Failure> RunLayout();
  void Show(const Failure& failure);
  void ShowPartitionOffset();
  void SetPartitionOffset(double offset);
  double ReadNumber(const QString& text) const;

  // The controls, named as the window's logic names them (also their objectName()). Private: the
  // window's parts and the tests reach the inputs through InputTexts() and SetInputTexts(), and the
  // tests find a control by its name.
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
  QPushButton* btSize = nullptr;  // "最小壳径…", beside them
  // Added inputs: 列跨中 right of the axis selector; the tube length and the area below the buttons.
  QCheckBox* cbShiftColumns = nullptr;
  QLabel* lbTubeLength = nullptr;
  QLineEdit* edTubeLength = nullptr;
  QLabel* areaLabel = nullptr;
  // The unit of lengths (form_vorn_units.cpp): the menu 单位 below 关闭, the unit beside each length
  // box, and the inch tubes that fill d0's box.
  QToolButton* btUnits = nullptr;
  std::vector<QLabel*> unitLabels_;
  QComboBox* cbInchTube = nullptr;
  QString tubeLengthCaption_;  // 管长 (mm) as created
  QString bendRadiusTip_;      // the bend radius box's tooltip as created

  // The window's parts beside the described controls (added_controls.h places them).
  InputChangeNotice* inputNotice_ = nullptr;
  OutputNotice* outputNotice_ = nullptr;  // the confirmation of a save or a copy, naming the file
  LayoutViewControls* viewControls_ = nullptr;
  DesignFileControls* designFile_ = nullptr;
  ChecksBlock* checksBlock_ = nullptr;  // 校核 and the option 精确限定圆
  LanguageChoice* languageChoice_ = nullptr;  // 语言…

  std::unique_ptr<UserPrompts> prompts_;
  DesignDocument* document_ = nullptr;
  std::optional<QImage> drawn_;  // the diagram of the layout being put in the document, drawn already
  bool showingDocument_ = false;  // the boxes are being set from the document
  QImage logo_;
  const char decimalSeparator_;
  double partitionOffset_ = 0;
  QString scriptFileName_;
  QString scriptFolder_;
  SaveFolders scriptFolders_;
  bool placed_ = false;
};

}  // namespace ruvo::app
