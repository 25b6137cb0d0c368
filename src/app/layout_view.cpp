// The layout view window.
#include "app/layout_view.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/layout_painter.h"
#include "app/output_notice.h"
#include "app/tube_sheet_panel.h"
#include "base/number_text.h"
#include "engine/heat_transfer_area.h"
#include "engine/pass_balance_text.h"

namespace ruvo::app {
namespace {

// Each step of the zoom-in action multiplies the scale by this factor about the canvas centre, and
// zoom-out divides by it, so one step in and one step out return to the same scale.
constexpr double kKeyZoom = 1.5;
// Upper bounds only: FitInto shrinks the window below these to fit the available screen area.
constexpr int kPreferredWidth = 960;   // pixels
constexpr int kPreferredHeight = 720;  // pixels
// The scroll area is made wider than this by the width of its vertical scroll bar, so the panel
// keeps this width whether or not the bar shows.
constexpr int kSidePanelWidth = 220;   // pixels, without the scroll bar
// Room for the title bar and borders, which are not known before the window is first shown.
constexpr int kFrameWidth = 16;   // pixels
// Subtracted from the available height in FitInto, both for the size and for the centring.
constexpr int kFrameHeight = 48;  // pixels

// `text` of context "LayoutView", translated here.
QAction* MakeAction(QWidget* window, const char* text, std::initializer_list<QKeySequence> keys) {
  // The text is translated at run time, so a caller must mark it with QT_TRANSLATE_NOOP in the
  // same context for a translation to be found; unmarked text such as "100 %" comes back
  // unchanged. The action is parented to the window and added to it, so its shortcuts work while
  // the window is active, even when the action sits in no toolbar.
  auto* action = new QAction(QCoreApplication::translate("LayoutView", text), window);
  action->setShortcuts(QList<QKeySequence>(keys));
  window->addAction(action);
  return action;
}

}  // namespace

// Builds the canvas beside the side panel, the status line and the view toolbar; editing and
// outputs are added later through SetEditor and SetOutputMenu. The final ShowSummary shows
// whatever scene the canvas holds, or the no-layout text when it holds none.
LayoutView::LayoutView(QWidget* owner, char decimalSeparator)
    : QMainWindow(owner, Qt::Window), decimalSeparator_(decimalSeparator) {
  setObjectName(QStringLiteral("LayoutView"));
  setWindowTitle(QCoreApplication::translate("LayoutView", kLayoutViewCaption));
  canvas_ = new LayoutCanvas;
  canvas_->setObjectName(QStringLiteral("LayoutCanvas"));
  // Needed for the canvas to emit customContextMenuRequested, which ShowContextMenu handles.
  canvas_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* centre = new QWidget;
  auto* row = new QHBoxLayout(centre);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Stretch 1 gives the canvas all the width the fixed-width panel leaves.
  row->addWidget(canvas_, 1);
  row->addWidget(MakeSidePanel());
  setCentralWidget(centre);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("LayoutStatus"));
  // The permanent selection count stays visible while a ShowNotice message temporarily covers this
  // label.
  statusBar()->addWidget(status_, 1);
  selectionCount_ = new QLabel;
  selectionCount_->setObjectName(QStringLiteral("SelectionCount"));
  statusBar()->addPermanentWidget(selectionCount_);
  MakeToolBar();
  resize(kPreferredWidth, kPreferredHeight);
  connect(canvas_, &LayoutCanvas::hovered, this, &LayoutView::ShowHover);
  connect(canvas_, &LayoutCanvas::left, this, &LayoutView::ShowSummary);
  connect(canvas_, &QWidget::customContextMenuRequested, this, &LayoutView::ShowContextMenu);
  connect(canvas_, &LayoutCanvas::selectionChanged, this, &LayoutView::ShowSelectionCount);
  ShowSummary();
}

// Returns the scroll area, not the panel, and keeps the panel's column so SetEditor can insert the
// tube sheet panel at its top.
QWidget* LayoutView::MakeSidePanel() {
  auto* panel = new QWidget;
  panel->setFixedWidth(kSidePanelWidth);
  auto* column = new QVBoxLayout(panel);
  // Taller than the window, the column scrolls, from its top: the components stay where they are.
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("LayoutSidePanel"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lets the panel grow to the viewport's height, so the stretch before the help text pushes that
  // text to the bottom.
  scroll->setWidgetResizable(true);
  scroll->setWidget(panel);
  scroll->setFixedWidth(kSidePanelWidth + scroll->verticalScrollBar()->sizeHint().width());
  sideColumn_ = column;
  auto* legendTitle = new QLabel(QCoreApplication::translate("LayoutView", "<b>图例</b>"));
  legend_ = new QLabel;
  legend_->setObjectName(QStringLiteral("LayoutLegend"));
  legend_->setWordWrap(true);
  legend_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* countsTitle = new QLabel(QCoreApplication::translate("LayoutView", "<b>各管程管数</b>"));
  passCounts_ = new QLabel;
  passCounts_->setObjectName(QStringLiteral("LayoutPassCounts"));
  // The pass counts are an HTML table built in SetScene.
  passCounts_->setTextFormat(Qt::RichText);
  auto* help = new QLabel(QCoreApplication::translate(
      "LayoutView", "滚轮：以光标为中心缩放\n拖动：平移\nF 或 Home：全图\n1：实际尺寸 (100 %)\n+ / -：放大 / 缩小"));
  help->setWordWrap(true);
  // Disabled only to draw the help text greyed.
  help->setEnabled(false);
  column->addWidget(legendTitle);
  column->addWidget(legend_);
  column->addSpacing(12);
  column->addWidget(countsTitle);
  column->addWidget(passCounts_);
  column->addStretch(1);
  column->addWidget(help);
  return scroll;
}

// Needs canvas_ to exist already: the actions connect to it and the colour toggle takes its
// initial state from it.
void LayoutView::MakeToolBar() {
  fit_ =
      MakeAction(this, QT_TRANSLATE_NOOP("LayoutView", "全图"), {QKeySequence(Qt::Key_F), QKeySequence(Qt::Key_Home)});
  actualSize_ = MakeAction(this, "100 %", {QKeySequence(Qt::Key_1)});
  zoomIn_ = MakeAction(this, QT_TRANSLATE_NOOP("LayoutView", "放大"),
                       {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal), QKeySequence::ZoomIn});
  zoomOut_ =
      MakeAction(this, QT_TRANSLATE_NOOP("LayoutView", "缩小"), {QKeySequence(Qt::Key_Minus), QKeySequence::ZoomOut});
  colours_ = new QAction(QCoreApplication::translate("LayoutView", "管程着色"), this);
  colours_->setCheckable(true);
  colours_->setChecked(canvas_->passColours());
  connect(fit_, &QAction::triggered, canvas_, &LayoutCanvas::FitAll);
  connect(actualSize_, &QAction::triggered, canvas_, &LayoutCanvas::ActualSize);
  connect(zoomIn_, &QAction::triggered, this,
          [this] { canvas_->ZoomAt(QRectF(canvas_->rect()).center(), kKeyZoom); });
  connect(zoomOut_, &QAction::triggered, this,
          [this] { canvas_->ZoomAt(QRectF(canvas_->rect()).center(), 1 / kKeyZoom); });
  // Connected to toggled, not triggered, so a programmatic setChecked reaches the canvas as well.
  connect(colours_, &QAction::toggled, canvas_, &LayoutCanvas::SetPassColours);
  QToolBar* bar = addToolBar(QCoreApplication::translate("LayoutView", "视图"));
  // SetOutputMenu finds this toolbar by its object name.
  bar->setObjectName(QStringLiteral("LayoutToolBar"));
  bar->setMovable(false);
  bar->addActions({fit_, actualSize_, zoomIn_, zoomOut_});
  bar->addSeparator();
  bar->addAction(colours_);
}

// Expects the view toolbar built in the constructor; the button is appended after its last
// separator.
void LayoutView::SetOutputMenu(QMenu* outputs) {
  outputs_ = outputs;
  auto* button = new QToolButton;
  button->setObjectName(QStringLiteral("LayoutOutputButton"));
  button->setText(QCoreApplication::translate("LayoutView", "输出"));
  button->setMenu(outputs);
  button->setPopupMode(QToolButton::InstantPopup);
  QToolBar* bar = findChild<QToolBar*>(QStringLiteral("LayoutToolBar"));
  bar->addSeparator();
  bar->addWidget(button);
  // The outputs' shortcuts (Ctrl+P) work in this window too.
  addActions(outputs->actions());
}

// Expects a non-null editor: the edit actions, the panel and the connections below all use it.
void LayoutView::SetEditor(HoleEditor* editor) {
  editor_ = editor;
  MakeEditActions();
  // Above the legend, whose lines come and go with the components: the boxes never move under the
  // mouse.
  sideColumn_->insertWidget(0, new TubeSheetPanel(editor, this));
  sideColumn_->insertSpacing(1, 12);
  // While shown: whoever opens the view gives it the scene as it stands then.
  connect(editor, &HoleEditor::changed, this, [this] {
    // A hidden view ignores changes; it only shows a scene when one is set while it is visible.
    if (isVisible()) SetScene(editor_->scene());
  });
  connect(editor, &HoleEditor::dropped, this, [this](int count) {
    status_->setText(
        QCoreApplication::translate("LayoutView", "新的布管中有 %1 处编辑的管孔位置已不存在，这些编辑已删去")
            .arg(count));
  });
  connect(editor, &HoleEditor::notice, this, [this](const QString& text) { status_->setText(text); });
  // Without this, a view given an editor that already holds a layout would stay empty until the
  // next change.
  if (editor->hasLayout()) SetScene(editor->scene());
}

void LayoutView::MakeEditActions() {
  struct Kind {
    const char* text;
    HoleKind kind;
    QKeySequence key;
  };
  const Kind kinds[] = {
      {QT_TRANSLATE_NOOP("LayoutView", "换热管"), HoleKind::Tube, QKeySequence(Qt::Key_T)},
      {QT_TRANSLATE_NOOP("LayoutView", "拉杆"), HoleKind::TieRod, QKeySequence(Qt::Key_R)},
      {QT_TRANSLATE_NOOP("LayoutView", "堵管"), HoleKind::Plugged, QKeySequence(Qt::Key_P)},
      {QT_TRANSLATE_NOOP("LayoutView", "删除"), HoleKind::Removed, QKeySequence(QKeySequence::Delete)}};
  // The count of four matches the kinds table above and the kind action slots filled here.
  for (int i = 0; i < 4; ++i) {
    const HoleKind kind = kinds[i].kind;
    kindActions_[i] = MakeAction(this, kinds[i].text, {kinds[i].key});
    // The tooltip is made of the action's translated text and its key in portable text form.
    kindActions_[i]->setToolTip(QCoreApplication::translate("LayoutView", "把选中的管孔设为%1 (%2)")
                                    .arg(kindActions_[i]->text(), kinds[i].key.toString()));
    // The kind is captured by value; the selection is read when the action fires, not when it is
    // made.
    connect(kindActions_[i], &QAction::triggered, this, [this, kind] { editor_->SetKinds(canvas_->selection(), kind); });
  }
  addHole_ = MakeAction(this, QT_TRANSLATE_NOOP("LayoutView", "添加管孔"),
                        {QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_A)});
  addHole_->setToolTip(QCoreApplication::translate("LayoutView", "在光标处的空布管格点上添加管孔 (Insert)"));
  // Insert and A add at lastWorld_, the last point the mouse hovered over on the canvas.
  connect(addHole_, &QAction::triggered, this, [this] { AddHoleAt(lastWorld_); });
  // The undo stack's own actions enable and disable themselves and update their text as the stack
  // changes.
  undo_ = editor_->undoStack()->createUndoAction(this, QCoreApplication::translate("LayoutView", "撤销"));
  undo_->setShortcuts(QKeySequence::Undo);
  redo_ = editor_->undoStack()->createRedoAction(this, QCoreApplication::translate("LayoutView", "重做"));
  // Both common redo keys are bound, whatever the platform's standard one is.
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Added to the window so the shortcuts work wherever focus is in it, not only through the
  // toolbar.
  addActions({undo_, redo_});
  // Kind actions are usable only with a non-empty selection; the call below sets the state for the
  // current selection.
  auto updateKinds = [this] {
    for (QAction* action : kindActions_) action->setEnabled(!canvas_->selection().empty());
  };
  connect(canvas_, &LayoutCanvas::selectionChanged, this, updateKinds);
  updateKinds();
  // The hovered tube is ignored here: only the point is kept, for adding a hole.
  connect(canvas_, &LayoutCanvas::hovered, this, [this](int, QPointF world) { lastWorld_ = world; });

  QToolBar* bar = addToolBar(QCoreApplication::translate("LayoutView", "编辑"));
  bar->setObjectName(QStringLiteral("EditToolBar"));
  bar->setMovable(false);
  bar->addActions({undo_, redo_});
  bar->addSeparator();
  for (QAction* action : kindActions_) bar->addAction(action);
  bar->addAction(addHole_);
  // Beside the mouse's ways of selecting: a whole pass at once.
  passMenu_ = new QMenu(QCoreApplication::translate("LayoutView", "选择管程"), this);
  passMenu_->setObjectName(QStringLiteral("PassMenu"));
  auto* passes = new QToolButton;
  passes->setObjectName(QStringLiteral("SelectPassButton"));
  passes->setText(passMenu_->title());
  passes->setToolTip(QCoreApplication::translate("LayoutView", "选中某一管程的全部管孔"));
  passes->setMenu(passMenu_);
  passes->setPopupMode(QToolButton::InstantPopup);
  bar->addSeparator();
  bar->addWidget(passes);
  FillPassMenu();
}

void LayoutView::FillPassMenu() {
  // Before SetEditor there is no pass menu, yet SetScene calls this anyway.
  if (passMenu_ == nullptr) return;
  passMenu_->clear();
  const SharedScene& scene = canvas_->scene();
  // One entry per pass in the balance; the menu is rebuilt for every scene, so stale passes never
  // remain.
  const int passes = !scene || scene->empty() ? 0 : static_cast<int>(scene->balance.tubes.size());
  for (int pass = 1; pass <= passes; ++pass) {
    passMenu_->addAction(QCoreApplication::translate("LayoutView", "第 %1 程").arg(pass), this,
                         [this, pass] { SelectPass(pass); });
  }
  passMenu_->setEnabled(passes > 0);
}

// Replaces the selection with the positions of every tube whose compartment equals `pass`. For
// pass 2, tube k is taken when compartments[k - 1] == 2, so the lookup is 1-based on the tube and
// 0-based on the vector.
void LayoutView::SelectPass(int pass) {
  const SharedScene& scene = canvas_->scene();
  if (!scene || scene->empty()) return;
  std::vector<HolePosition> holes;
  for (int k = 1; k <= scene->result.tubeCount; ++k) {
    const CircleRecord& hole = scene->result.Tube(k);
    if (scene->compartments[static_cast<size_t>(k - 1)] == pass) holes.push_back({hole.x, hole.y});
  }
  canvas_->SetSelection(std::move(holes));
}

void LayoutView::ShowSelectionCount() {
  const size_t selected = canvas_->selection().size();
  // An empty text hides the count when nothing is selected.
  selectionCount_->setText(selected == 0 ? QString()
                                         : QCoreApplication::translate("LayoutView", "已选 %1 个孔").arg(selected));
}

// On a fault, the reason goes to the status line and the selection is left unchanged; on success,
// only the new hole is selected.
void LayoutView::AddHoleAt(QPointF world) {
  HolePosition added;
  const AddedHoleFault fault = editor_->AddHole(world.x(), world.y(), &added);
  if (fault != AddedHoleFault::None) {
    status_->setText(QCoreApplication::translate("LayoutView", "不能添加管孔：%1").arg(AddedHoleFaultText(fault)));
    return;
  }
  canvas_->SetSelection({added});
}

// `at` is in canvas coordinates. Without an editor the menu holds only the outputs and the view
// actions.
void LayoutView::ShowContextMenu(const QPoint& at) {
  QMenu menu(this);
  if (editor_ != nullptr) {
    // A hole right-clicked outside the selection becomes the selection.
    menuWorld_ = canvas_->viewport().ToWorld(QPointF(at));
    // A result of 0 means there is no tube under the click.
    if (const int tube = canvas_->TubeAtPixel(QPointF(at)); tube != 0) {
      const CircleRecord& hole = canvas_->scene()->result.Tube(tube);
      // Exact comparison works because the selection holds positions copied from the same hole
      // records.
      const bool selected = std::any_of(canvas_->selection().begin(), canvas_->selection().end(),
                                        [&](const HolePosition& p) { return p.x == hole.x && p.y == hole.y; });
      // A right-click inside the selection keeps it whole, so a kind action from the menu applies
      // to every selected hole.
      if (!selected) canvas_->SetSelection({{hole.x, hole.y}});
    }
    for (QAction* action : kindActions_) menu.addAction(action);
    menu.addAction(QCoreApplication::translate("LayoutView", "在此添加管孔"), this, [this] { AddHoleAt(menuWorld_); });
    menu.addMenu(passMenu_);
    menu.addSeparator();
    menu.addActions({undo_, redo_});
    menu.addSeparator();
  }
  if (outputs_ != nullptr) {
    menu.addActions(outputs_->actions());
    menu.addSeparator();
  }
  menu.addActions({fit_, actualSize_, colours_});
  // Blocks until the menu closes; the canvas point is mapped to screen coordinates.
  menu.exec(canvas_->mapToGlobal(at));
}

void LayoutView::SetScene(SharedScene scene) {
  // Comes first because FillPassMenu and ShowSummary read the scene back from the canvas.
  canvas_->SetScene(scene);
  if (!scene || scene->empty()) {
    legend_->clear();
    passCounts_->clear();
  } else {
    QStringList legend;
    // The layout's legend lines come first, then those of the edited kinds, then tube length and
    // area when an area can be had.
    for (const PlacedText& line : scene->result.legend) legend << QString::fromStdString(line.text);
    for (const PlacedText& line : scene->built->kindLegend) legend << QString::fromStdString(line.text);
    // Of the tube sheet as built, the tubes that carry fluid.
    const std::optional<HeatTransferArea> area = HeatTransferAreaOf(*scene->built);
    const char separator = decimalSeparator_;
    if (area) {
      legend << QCoreApplication::translate("LayoutView", "管长:%1 mm")
                    .arg(QString::fromStdString(FormatNumber(area->tubeLength, separator)))
             << QCoreApplication::translate("LayoutView", "换热面积:%1 m²")
                    .arg(QString::fromStdString(AreaText(area->total, separator)));
    }
    legend_->setText(legend.join(QLatin1Char('\n')));
    // The count and the area in columns of their own under their titles, well apart.
    QString counts = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\">");
    const std::vector<int>& tubes = scene->balance.tubes;
    counts +=
        QCoreApplication::translate("LayoutView", "<tr><th></th><th align=\"right\">管数</th>%1</tr>")
            .arg(area ? QCoreApplication::translate("LayoutView", "<th align=\"right\">换热面积</th>") : QString());
    for (size_t c = 0; c < tubes.size(); ++c) {
      // A single pass uses compartment 0, the neutral colour; several passes use c + 1.
      const int compartment = tubes.size() > 1 ? static_cast<int>(c) + 1 : 0;
      // With a tube length, each pass's heat-transfer area beside its tubes.
      const QString passArea = area ? QStringLiteral("<td align=\"right\">%1 m²</td>")
                                          .arg(QString::fromStdString(AreaText(area->perPass[c], separator)))
                                    : QString();
      counts +=
          QStringLiteral("<tr><td><span style=\"color:%1\">&#9632;</span> %2</td><td align=\"right\">%3</td>%4</tr>")
              .arg(PassOutline(compartment).name(), QCoreApplication::translate("LayoutView", "第 %1 程").arg(c + 1))
              .arg(tubes[c])
              .arg(passArea);
    }
    counts += QStringLiteral("</table>");
    // The deviation line appears only when there are at least two passes.
    if (tubes.size() > 1) {
      // Beyond the usual target, marked as the main window's block marks it.
      const bool beyondTarget = scene->balance.deviation > kBalanceTarget;
      counts += (beyondTarget ? QCoreApplication::translate(
                                    "LayoutView", "<p style=\"color:#c00000\">与平均值最大偏差 %1 % ⚠ 超过 5%</p>")
                              : QCoreApplication::translate("LayoutView", "<p>与平均值最大偏差 %1 %</p>"))
                    .arg(Decimal(scene->balance.deviation));
    }
    passCounts_->setText(counts);
  }
  FillPassMenu();
  ShowSummary();
}

// With a 1366 x 768 area the size is min(960, 1350) x min(720, 720) = 960 x 720, placed (1366 -
// 960 - 16) / 2 = 195 from the left and 0 from the top. Expanding to minimumSizeHint can make the
// window larger than the area.
void LayoutView::FitInto(const QRect& available) {
  const QSize size(std::min(kPreferredWidth, available.width() - kFrameWidth),
                   std::min(kPreferredHeight, available.height() - kFrameHeight));
  resize(size.expandedTo(minimumSizeHint()));
  move(available.left() + std::max(0, (available.width() - width() - kFrameWidth) / 2),
       available.top() + std::max(0, (available.height() - height() - kFrameHeight) / 2));
}

// The message disappears after kNoticeMilliseconds; noticeText then returns an empty string.
void LayoutView::ShowNotice(const QString& notice) { statusBar()->showMessage(notice, kNoticeMilliseconds); }

QString LayoutView::noticeText() const { return statusBar()->currentMessage(); }

QString LayoutView::Decimal(double value) const {
  // Without this, -0.004 would print as "-0.00", trimmed to "-0".
  if (std::fabs(value) < 0.005) value = 0;
  // Two decimals, then trailing zeros and a bare point are cut: 2.5 gives "2.50", then "2.5"; 3
  // gives "3.00", then "3". The point becomes the chosen separator.
  QString text = QString::number(value, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  return text.replace(QLatin1Char('.'), QLatin1Char(decimalSeparator_));
}

void LayoutView::ShowSummary() {
  const SharedScene& scene = canvas_->scene();
  if (!scene || scene->empty()) {
    status_->setText(QCoreApplication::translate("LayoutView", "尚无布管"));
    return;
  }
  QString text = QCoreApplication::translate("LayoutView", "共 %1 根管").arg(scene->counts.tubes);
  // Each further count is added only when it is non-zero.
  if (scene->counts.tieRods > 0)
    text += QCoreApplication::translate("LayoutView", "，%1 根拉杆").arg(scene->counts.tieRods);
  if (scene->counts.plugged > 0)
    text += QCoreApplication::translate("LayoutView", "，%1 根堵管").arg(scene->counts.plugged);
  if (scene->counts.dummyTubes > 0)
    text += QCoreApplication::translate("LayoutView", "，%1 根挡管").arg(scene->counts.dummyTubes);
  status_->setText(text + QCoreApplication::translate("LayoutView", "；指向一根管看它的孔号和坐标"));
}

// Tube 0 means the cursor is over no tube: only its coordinates are shown.
void LayoutView::ShowHover(int tube, QPointF world) {
  const SharedScene& scene = canvas_->scene();
  if (!scene || scene->empty()) return;
  // Coordinates as the drilling list gives them: from its origin.
  auto listed = [&](double x, double y) {
    // Converted from the shell diameter and the list's origin, so the numbers match the drilling
    // list.
    return DrillingCoordinates(x, y, scene->result.LayoutShellDiameter, scene->drilling.origin);
  };
  if (tube == 0) {
    const DrillingPoint cursor = listed(world.x(), world.y());
    status_->setText(QCoreApplication::translate("LayoutView", "光标 x = %1 mm, y = %2 mm")
                         .arg(Decimal(cursor.x), Decimal(cursor.y)));
    return;
  }
  const DrillingPoint centre = listed(scene->result.Tube(tube).x, scene->result.Tube(tube).y);
  // place.number is the hole's number in drilling order, which can differ from the tube index k.
  const TubeIndex::Place place = scene->index.PlaceOf(tube);
  status_->setText(QCoreApplication::translate("LayoutView",
                                               "孔号 %1 / %2    x = %3 mm, y = %4 mm    第 %5 行, 第 %6 列    第 %7 程")
                       .arg(place.number)
                       .arg(scene->result.tubeCount)
                       .arg(Decimal(centre.x), Decimal(centre.y))
                       .arg(place.row)
                       .arg(place.column)
                       .arg(scene->compartments[static_cast<size_t>(tube - 1)]) +
                   (scene->Kind(tube) == HoleKind::TieRod    ? QCoreApplication::translate("LayoutView", "    拉杆")
                    : scene->Kind(tube) == HoleKind::Plugged ? QCoreApplication::translate("LayoutView", "    堵管")
                                                             : QString()));
}

}  // namespace ruvo::app
