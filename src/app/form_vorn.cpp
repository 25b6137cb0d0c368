// Building FormVORN: its controls at their fixed places, their first contents, tab order and events.
#include "app/form_vorn.h"
#include "geometry/frame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "app/added_controls.h"
#include "app/artwork.h"
#include "app/checks_block.h"
#include "app/design_file_controls.h"
#include "app/input_change_notice.h"
#include "app/layout_outputs.h"
#include "app/layout_view_controls.h"
#include "app/output_notice.h"
#include "app/qt_drawing_surface.h"
#include "app/qt_user_prompts.h"
#include "base/number_text.h"

namespace ruvo::app {
namespace {

// The window's fixed size, set in FormCreate and used by showEvent to centre it.
constexpr int kWindowWidth = 1024;  // pixels
constexpr int kWindowHeight = 768;  // pixels

// The objectName is the name the tests find the control by; the geometry is absolute, in pixels of
// the parent.
template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(QString::fromUtf8(name));
  control->setGeometry(left, top, width, height);
  return control;
}

// A control added beside the described window, at its place in added_controls.h.
template <typename Control>
Control* PlaceAdded(Control* control, const char* name) {
  // The name is both the key into AddedControlRect and the objectName.
  const QRect place = AddedControlRect(name);
  return Place(control, name, place.left(), place.top(), place.width(), place.height());
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                  const char* caption) {
  auto* label = Place(new QLabel(QString::fromUtf8(caption), parent), name, left, top, width, height);
  // Keeps a caption at the top of its box when the box is taller than its text.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QToolButton* MakeShiftButton(QWidget* parent, const char* name, int left, ShiftGlyph glyph) {
  // The three shift buttons share top 318 and a 23 by 22 size; only their left edges differ.
  auto* button = Place(new QToolButton(parent), name, left, 318, 23, 22);
  button->setIcon(ShiftGlyphIcon(glyph));
  button->setIconSize(QSize(16, 16));
  button->setFocusPolicy(Qt::NoFocus);
  // Disabled at first; cbPassChange enables them for the arrangement that uses the shift.
  button->setEnabled(false);
  return button;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, const char* caption) {
  // Every command button is 75 by 25 pixels.
  auto* button = Place(new QPushButton(QString::fromUtf8(caption), parent), name, left, top, 75, 25);
  // Enter presses the focused button itself, the layout button everywhere else.
  button->setAutoDefault(true);
  return button;
}

// Turns UTF-8 literals into the item list of a selector.
QStringList Items(std::initializer_list<const char*> texts) {
  QStringList items;
  for (const char* text : texts) items << QString::fromUtf8(text);
  return items;
}

}  // namespace

// decimalSeparator_ is set before the body runs, so the document created below gets the locale's
// separator.
TFormVORN::TFormVORN(QWidget* parent)
    : QWidget(parent),
      prompts_(std::make_unique<QtUserPrompts>(this)),
      decimalSeparator_(LocaleDecimalSeparator()) {
  setObjectName(QStringLiteral("FormVORN"));
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  setFont(WindowFont());
  // Loaded before CreateControls, which puts it in Image1.
  logo_ = LogoPicture();
  document_ = new DesignDocument(decimalSeparator_, this);
  // CreateControls comes first because SetTabOrder and ConnectEvents use the controls it makes;
  // FormCreate runs once every input exists.
  CreateControls();
  SetTabOrder();
  ConnectEvents();
  CreateDesignButtons();
  CreateAddedInputs();
  CreateUTubeInputs();
  CreateUnitControls();
  FormCreate();
  // After the window's own events, so they see the inputs and the shift as those events left them.
  const std::function<UserPrompts&()> prompts = [this]() -> UserPrompts& { return *prompts_; };
  checksBlock_ = new ChecksBlock(document_, this);
  // The exact-limit box counts as an input, so its toggle reaches inputsChanged like the boxes'
  // changes.
  connect(checksBlock_->exactLimitBox(), &QCheckBox::toggled, this, &TFormVORN::inputsChanged);
  inputNotice_ = new InputChangeNotice(document_, this);
  outputNotice_ = new OutputNotice(this);
  viewControls_ = new LayoutViewControls(document_, this, PaintBox1, prompts, outputNotice_);
  connect(checksBlock_, &ChecksBlock::holesAsked, viewControls_, &LayoutViewControls::RingHoles);
  designFile_ = new DesignFileControls(document_, this, prompts);
  // titleChanged is emitted only when the title changes, so until then the window keeps the
  // caption set at the start of the constructor.
  connect(designFile_, &DesignFileControls::titleChanged, this, &QWidget::setWindowTitle);
  FollowDocument();
}

TFormVORN::~TFormVORN() = default;

QFont TFormVORN::WindowFont() {
  QFont font;
  // Families are tried in the order given; the first one installed is used.
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
                    QStringLiteral("AR PL UMing TW"), QStringLiteral("Droid Sans Fallback")});
  // A pixel size rather than a point size, so text keeps its fit in the fixed pixel geometry at
  // any screen resolution.
  font.setPixelSize(12);
  return font;
}

// The previous prompts are destroyed; the parts reach the new ones through the getter they were
// given.
void TFormVORN::SetPrompts(std::unique_ptr<UserPrompts> prompts) { prompts_ = std::move(prompts); }

void TFormVORN::CreateControls() {
  Image1 = Place(new QLabel(this), "Image1", 752, 7, 177, 28);
  Image1->setPixmap(QPixmap::fromImage(logo_));

  lbSTD = MakeLabel(this, "lbSTD", 769, 53, 48, 12, "封头型式");
  cbSTD = Place(new TComboBox(Items({"浮头", "固定管板"}), this), "cbSTD", 873, 51, 90, 20);
  lbDs = MakeLabel(this, "lbDs", 769, 79, 24, 12, "壳径");
  edDs = Place(new TEdit(this), "edDs", 874, 76, 90, 20);
  edDs->setText(QStringLiteral("800"));
  lbd0 = MakeLabel(this, "lbd0", 769, 108, 60, 12, "换热管外径");
  edd0 = Place(new TEdit(this), "edd0", 874, 105, 90, 20);
  edd0->setText(QStringLiteral("25"));
  lbPt = MakeLabel(this, "lbPt", 769, 135, 36, 12, "管心距");
  edPt = Place(new TEdit(this), "edPt", 874, 132, 90, 20);
  edPt->setText(QStringLiteral("32"));

  lbss = MakeLabel(this, "lbss", 769, 163, 174, 12, "壳内园-限定园间距（半径之差）");
  edss = Place(new TDefEdit(this), "edss", 874, 184, 60, 20);
  // The boxes beside edss and edbs show the clearances the layout on screen used
  // (ShowClearancesUsed).
  edssGB = Place(new TEdit(this), "edssGB", 936, 184, 46, 20);
  lbbs = MakeLabel(this, "lbbs", 769, 213, 102, 12, "管表面-分程板间距");
  edbs = Place(new TDefEdit(this), "edbs", 874, 208, 60, 20);
  edbsGB = Place(new TEdit(this), "edbsGB", 937, 206, 46, 20);
  // What the form description gives both boxes; then, once loaded, their exit rule runs.
  for (TDefEdit* box : {edss, edbs}) {
    box->SetFontColour(TDefEdit::FontColour::GrayText);
    box->setText(QStringLiteral("[GB 151]"));
    box->SetDefaultText(QStringLiteral("[GB 151]"));
    box->Loaded();
  }

  lbPass = MakeLabel(this, "lbPass", 769, 243, 36, 12, "管程数");
  const QStringList passes =
      Items({"1", "2", "4", "6", "8", "10", "12", "2-2", "4-2", "4-3", "6-2", "6-3", "8-2"});
  cbPass = Place(new TComboBox(passes, this), "cbPass", 874, 241, 90, 20);
  lbat = MakeLabel(this, "lbat", 769, 269, 48, 12, "排列方式");
  cbat = Place(new TComboBox(Items({"正三角形", "正方形"}), this), "cbat", 874, 267, 90, 20);
  linaxes = MakeLabel(this, "linaxes", 770, 294, 48, 12, "布管方式");
  cbinaxes = Place(new TComboBox(Items({"对中", "跨中"}), this), "cbinaxes", 874, 292, 90, 20);
  cbroate = Place(new QCheckBox(QString::fromUtf8("转角"), this), "cbroate", 772, 316, 65, 17);

  SBLeft = MakeShiftButton(this, "SBLeft", 875, ShiftGlyph::Left);
  SBZero = MakeShiftButton(this, "SBZero", 906, ShiftGlyph::Zero);
  SBRight = MakeShiftButton(this, "SBRight", 938, ShiftGlyph::Right);

  btDo = MakeButton(this, "btDo", 823, 357, "排管");
  // btDo is the form's default button, the one that keyPressEvent presses for an unused Enter.
  btDo->setDefault(true);
  Button2 = MakeButton(this, "Button2", 772, 393, "ACAD 输出");
  Label1 = MakeLabel(this, "Label1", 853, 400, 48, 12, "比例 1：");
  const QStringList scales =
      Items({"1", "2", "4", "8", "10", "20", "30", "40", "50", "100", "150", "200", "400"});
  cbScale = Place(new TComboBox(scales, this), "cbScale", 909, 396, 41, 20);
  Button3 = MakeButton(this, "Button3", 820, 497, "关闭");

  // The panel's background is painted in kPanelColour, the same colour RenderDiagramPicture fills
  // a picture with.
  Panel1 = Place(new QFrame(this), "Panel1", 3, 3, 742, 690);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(1);
  Panel1->setFocusPolicy(Qt::NoFocus);
  QPalette panelColours = Panel1->palette();
  panelColours.setColor(QPalette::Window, QColor(kPanelColour));
  Panel1->setPalette(panelColours);
  Panel1->setAutoFillBackground(true);
  // The paint box has its own fixed size and sits 1 pixel in, inside the panel's 1-pixel frame.
  PaintBox1 = new TPaintBox(kDiagramWidth, kDiagramHeight, Panel1);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->move(1, 1);

  // Added in the free space of the right panel: the pass block between the export row and 关闭, the
  // offset under the shift buttons.
  passBalance = PlaceAdded(new PassBalanceBlock(this), "passBalance");
  partitionOffsetLabel = PlaceAdded(new QLabel(this), "partitionOffsetLabel");
  partitionOffsetLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SBLeft->setToolTip(QString::fromUtf8("12 管程外侧分程槽左移 0.01 限定园半径（最多 0.08），并重新排管"));
  SBZero->setToolTip(QString::fromUtf8("12 管程外侧分程槽回到原位，并重新排管"));
  SBRight->setToolTip(QString::fromUtf8("12 管程外侧分程槽右移 0.01 限定园半径（最多 0.08），并重新排管"));
}

void TFormVORN::SetTabOrder() {
  // The keyboard order of the input column, starting at the layout button.
  QWidget* const order[] = {btDo,    Button2,  edDs,    edd0,  edPt, cbPass, cbat,   cbroate,
                            Button3, cbinaxes, cbScale, cbSTD, edss, edbs,   edssGB, edbsGB};
  // Links each neighbouring pair, from btDo through edbsGB: 16 controls give 15 links.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFormVORN::ConnectEvents() {
  // Every change of what a design holds, for the stale-input notice and the design file's title.
  for (QLineEdit* box : {static_cast<QLineEdit*>(edDs), static_cast<QLineEdit*>(edd0),
                         static_cast<QLineEdit*>(edPt), static_cast<QLineEdit*>(edss),
                         static_cast<QLineEdit*>(edbs)}) {
    connect(box, &QLineEdit::textChanged, this, &TFormVORN::inputsChanged);
  }
  for (QComboBox* combo : {static_cast<QComboBox*>(cbSTD), static_cast<QComboBox*>(cbPass),
                           static_cast<QComboBox*>(cbat), static_cast<QComboBox*>(cbinaxes),
                           static_cast<QComboBox*>(cbScale)}) {
    // Both signals are needed: editTextChanged for text typed into an editable box and
    // currentIndexChanged for a pick from the list.
    connect(combo, &QComboBox::editTextChanged, this, &TFormVORN::inputsChanged);
    connect(combo, &QComboBox::currentIndexChanged, this, &TFormVORN::inputsChanged);
  }
  connect(cbroate, &QCheckBox::toggled, this, &TFormVORN::inputsChanged);
  connect(btDo, &QPushButton::clicked, this, &TFormVORN::btDoClick);
  connect(Button2, &QPushButton::clicked, this, &TFormVORN::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TFormVORN::Button3Click);
  // The warning waits until the focus has settled on the next control, so its box does not cut
  // into the focus change.
  connect(edPt, &TEdit::exited, this, &TFormVORN::edPtExit, Qt::QueuedConnection);
  connect(cbPass, &TComboBox::changed, this, &TFormVORN::cbPassChange);
  connect(SBLeft, &QToolButton::clicked, this, &TFormVORN::SBLeftClick);
  connect(SBZero, &QToolButton::clicked, this, &TFormVORN::SBZeroClick);
  connect(SBRight, &QToolButton::clicked, this, &TFormVORN::SBRightClick);
}

void TFormVORN::FormCreate() {
  setGeometry(0, 0, kWindowWidth, kWindowHeight);
  scriptFolder_ = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  scriptFileName_.clear();
  // Starts at 0 and is shown at once, so the label matches the offset from the first paint.
  partitionOffset_ = 0;
  ShowPartitionOffset();
  // The first control in the keyboard order has the focus when the window opens.
  btDo->setFocus();
}

void TFormVORN::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Only the first show the program asks for places the window; spontaneous shows from the window
  // system and later shows keep the current position.
  if (placed_ || event->spontaneous()) return;
  placed_ = true;
  // Centred on the screen the first time it is shown, never off its top-left corner.
  if (const QScreen* display = screen()) {
    const QRect area = display->geometry();
    // On a 1920 by 1080 screen: left (1920 - 1024) / 2 = 448, top (1080 - 768) / 2 = 156; on a
    // screen smaller than the window, max clamps to 0, which keeps the window at the screen's
    // top-left corner.
    move(area.left() + std::max(0, (area.width() - width()) / 2),
         area.top() + std::max(0, (area.height() - height()) / 2));
  }
}

void TFormVORN::closeEvent(QCloseEvent* event) {
  // The user chose 取消, or the save failed or was cancelled: the window stays open.
  if (!designFile_->MaySetAside()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void TFormVORN::keyPressEvent(QKeyEvent* event) {
  // Enter that no control used presses the default button, as in a dialog.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && btDo->isEnabled()) {
    btDo->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ruvo::app
