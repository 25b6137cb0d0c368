<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BendScheduleDialog</name>
    <message>
        <source>弯管表</source>
        <translation>Bend schedule</translation>
    </message>
    <message>
        <source>保存 CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CandidatesDialog</name>
    <message>
        <source>方案比较</source>
        <translation>Compare arrangements</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>布管方式</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>列跨中</source>
        <translation>Column shift</translation>
    </message>
    <message>
        <source>转角</source>
        <translation>Rotated</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>管数</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>偏差 %</source>
        <translation>Deviation %</translation>
    </message>
    <message>
        <source>各管程管数</source>
        <translation>Tubes per pass</translation>
    </message>
    <message>
        <source>对中</source>
        <translation>On axes</translation>
    </message>
    <message>
        <source>跨中</source>
        <translation>Straddling</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>按管数、再按偏差排序；点表头可换排序。
应用：设置布管方式、列跨中、转角和偏移并排管。</source>
        <translation>Sorted by tube count, then by deviation; click a heading to sort otherwise.
Apply: sets the axes, column shift, rotation and offset, and lays out.</translation>
    </message>
</context>
<context>
    <name>ChecksBlock</name>
    <message>
        <source>校核</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>精确限定圆</source>
        <translation>Exact tube limit</translation>
    </message>
    <message>
        <source>按限定圆 Ds/2 − ss 的精确值排管（不取整到毫米，不按图上的像素），与限定圆相切的管计入；分程通道不变</source>
        <translation>Lays out to the exact outer tube limit Ds/2 − ss (not rounded to millimetres, not by the diagram&apos;s pixels); a tube touching the limit counts; the pass lanes stay as they are</translation>
    </message>
    <message>
        <source>这块管板没有此构件</source>
        <translation>This tube sheet has no such component</translation>
    </message>
    <message>
        <source>
单击在布管图中标出这些管孔</source>
        <translation>
Click to ring these holes in the layout view</translation>
    </message>
    <message>
        <source>GB 151 数据文件有误，未校核</source>
        <translation>The GB 151 data file is faulty; not checked</translation>
    </message>
    <message>
        <source>校核所依据的标准：GB 151 或 TEMA（随设计文件保存）</source>
        <translation>The standard the checks apply: GB 151 or TEMA (kept in the design file)</translation>
    </message>
    <message>
        <source>GB 151 或 TEMA 数据文件有误，未校核</source>
        <translation>The GB 151 or the TEMA data file is faulty; not checked</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>Ruvo 设计文件 (*.ruvo)</source>
        <translation>Ruvo design files (*.ruvo)</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>打开设计文件（Ctrl+O）</source>
        <translation>Open a design file (Ctrl+O)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>把当前输入保存到设计文件（Ctrl+S）</source>
        <translation>Save the inputs to the design file (Ctrl+S)</translation>
    </message>
    <message>
        <source>另存为…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>把当前输入保存到新的设计文件（Ctrl+Shift+S）</source>
        <translation>Save the inputs to a new design file (Ctrl+Shift+S)</translation>
    </message>
    <message>
        <source>最近</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>最近打开或保存的设计文件</source>
        <translation>Design files opened or saved lately</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>DrillingOptionsDialog</name>
    <message>
        <source>管孔坐标</source>
        <translation>Hole coordinates</translation>
    </message>
    <message>
        <source>逐行（每行从左到右）</source>
        <translation>Row by row (each row left to right)</translation>
    </message>
    <message>
        <source>蛇形（隔行从右到左，钻头行程短）</source>
        <translation>Serpentine (every other row right to left, shorter drill travel)</translation>
    </message>
    <message>
        <source>壳体中心（y 向上）</source>
        <translation>Shell centre (y up)</translation>
    </message>
    <message>
        <source>外接正方形左下角（y 向上，坐标皆为正）</source>
        <translation>Lower left of the bounding square (y up, all coordinates positive)</translation>
    </message>
    <message>
        <source>外接正方形左上角（y 向下）</source>
        <translation>Upper left of the bounding square (y down)</translation>
    </message>
    <message>
        <source>钻孔顺序:</source>
        <translation>Drilling order:</translation>
    </message>
    <message>
        <source>坐标原点:</source>
        <translation>Origin:</translation>
    </message>
    <message>
        <source>孔号按钻孔顺序编排，布管图与打印件上的孔号随之改变。</source>
        <translation>Holes are numbered in drilling order; the numbers in the layout view and on prints follow it.</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 文件</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>FormVORN</name>
    <message>
        <source>封头型式</source>
        <translation>Head</translation>
    </message>
    <message>
        <source>浮头</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>固定管板</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>壳径</source>
        <translation>Ds</translation>
    </message>
    <message>
        <source>换热管外径</source>
        <translation>Tube OD</translation>
    </message>
    <message>
        <source>管心距</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>壳内园-限定园间距（半径之差）</source>
        <translation>Shell to tube limit (radial)</translation>
    </message>
    <message>
        <source>管表面-分程板间距</source>
        <translation>Tube to partition</translation>
    </message>
    <message>
        <source>管程数</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>正三角形</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>布管方式</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>对中</source>
        <translation>On axes</translation>
    </message>
    <message>
        <source>跨中</source>
        <translation>Straddling</translation>
    </message>
    <message>
        <source>转角</source>
        <translation>Rotated</translation>
    </message>
    <message>
        <source>排管</source>
        <translation>Lay out</translation>
    </message>
    <message>
        <source>ACAD 输出</source>
        <translation>ACAD script</translation>
    </message>
    <message>
        <source>比例 1：</source>
        <translation>Scale 1:</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>12 管程外侧分程槽左移 0.01 限定园半径（最多 0.08），并重新排管</source>
        <translation>12 passes: moves the outer pass lanes left by 0.01 of the tube-limit radius (at most 0.08) and lays out again</translation>
    </message>
    <message>
        <source>12 管程外侧分程槽回到原位，并重新排管</source>
        <translation>12 passes: puts the outer pass lanes back in place and lays out again</translation>
    </message>
    <message>
        <source>12 管程外侧分程槽右移 0.01 限定园半径（最多 0.08），并重新排管</source>
        <translation>12 passes: moves the outer pass lanes right by 0.01 of the tube-limit radius (at most 0.08) and lays out again</translation>
    </message>
    <message>
        <source>列跨中</source>
        <translation>Col ½</translation>
    </message>
    <message>
        <source>列跨中：每根管沿水平方向移动半个管列间距，竖直轴线两侧对称；可与“跨中”同用。
竖直轴线上有分程隔板时（4、6、8、10、2-2、4-3、6-2、6-3、8-2 管程）由分程槽决定，此项不起作用。</source>
        <translation>Column shift: every tube moves sideways by half the column pitch, symmetric about the vertical axis; may go with &quot;Straddling&quot;.
With a pass partition on the vertical axis (4, 6, 8, 10, 2-2, 4-3, 6-2, 6-3, 8-2 passes) the pass lanes decide and this has no effect.</translation>
    </message>
    <message>
        <source>管长 (mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>换热管直管长度；填写后给出外表面换热面积 π·d0·L·管数（总计和各管程）。
U形管按展开长度 2L + πR 计，弯管表给出各弯管半径的展开长度</source>
        <translation>Straight tube length; gives the outside heat-transfer area π·d0·L·tubes (in all and per pass).
U-tubes count their developed length 2L + πR; the bend schedule gives it for every bend radius</translation>
    </message>
    <message>
        <source>换热面积 %1 m²</source>
        <translation>Heat-transfer area %1 m²</translation>
    </message>
    <message>
        <source>方案比较…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>对当前输入，比较布管方式、列跨中、转角和（12 管程）偏移的各种选择的管数与各管程偏差</source>
        <translation>For the inputs, compares the tube count and the pass deviation of every choice of axes, column shift, rotation and (12 passes) offset</translation>
    </message>
    <message>
        <source>管数表…</source>
        <translation>Counts…</translation>
    </message>
    <message>
        <source>按壳径和管程数列出当前管径、管心距和排列方式的布管数</source>
        <translation>Lists the tube count of the tube diameter, pitch and pattern by shell diameter and number of passes</translation>
    </message>
    <message>
        <source>最小壳径…</source>
        <translation>Min. shell…</translation>
    </message>
    <message>
        <source>求能排下给定管数的最小壳径（精确到 0.1 mm 或更细）</source>
        <translation>Finds the smallest shell that holds a given number of tubes (to 0.1 mm or finer)</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>U形管</source>
        <translation>Utube</translation>
    </message>
    <message>
        <source>U形管束：水平中线上方的管孔与其下方的镜像管孔组成一根 U 形管。
只用于水平中线上有分程隔板的管程：2、4、8、10、12、4-2、6-2、6-3。</source>
        <translation>U-tube bundle: a hole above the horizontal centre line and its mirror image below it make one U-tube.
Only for pass arrangements with a partition on the horizontal centre line: 2, 4, 8, 10, 12, 4-2, 6-2, 6-3.</translation>
    </message>
    <message>
        <source>最小弯管半径 R (mm)：管中心离水平中线不小于 R；空白时取 GB 151 的最小弯管半径
(按 d0 查表，表外取 2·d0)。小于它的 R 照样布管，但 U形管弯管校核不通过。</source>
        <translation>Least bend radius R (mm): tube centres at least R from the horizontal centre line; blank takes GB 151&apos;s least bend radius
(by d0 from its table, 2·d0 beyond it). A smaller R is laid out all the same, but fails the U-bend check.</translation>
    </message>
    <message>
        <source>输入已更改，
按 排管 更新</source>
        <translation>Inputs changed:
press Lay out</translation>
    </message>
    <message>
        <source>Ruvo排管引擎</source>
        <translation>Ruvo Tube Layout</translation>
    </message>
    <message>
        <source>最小弯管半径 R (mm)：管中心离水平中线不小于 R；空白时取 TEMA 数据的最小弯管半径
(TEMA 无弯管半径表，按惯例取 d0 的倍数)。小于它的 R 照样布管，但 U形管弯管校核不通过。</source>
        <translation>Least bend radius R (mm): tube centres at least R from the horizontal centre line; blank takes the TEMA data&apos;s least bend radius
(TEMA has no table of bend radii: a multiple of d0, by practice). A smaller R is laid out all the same, but fails the U-bend check.</translation>
    </message>
</context>
<context>
    <name>FormVORNLongForm</name>
    <message>
        <source>封头型式</source>
        <translation>Head type</translation>
    </message>
    <message>
        <source>壳径</source>
        <translation>Shell inside diameter Ds (mm)</translation>
    </message>
    <message>
        <source>换热管外径</source>
        <translation>Tube outside diameter d0 (mm)</translation>
    </message>
    <message>
        <source>管心距</source>
        <translation>Tube pitch Pt (mm)</translation>
    </message>
    <message>
        <source>壳内园-限定园间距（半径之差）</source>
        <translation>Clearance from the shell&apos;s inside circle to the outer tube limit, ss (difference of the radii, mm)</translation>
    </message>
    <message>
        <source>管表面-分程板间距</source>
        <translation>Clearance from a tube&apos;s surface to the pass partition plate, bs (mm)</translation>
    </message>
    <message>
        <source>管程数</source>
        <translation>Number of tube passes</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Tube pattern</translation>
    </message>
    <message>
        <source>布管方式</source>
        <translation>Tubes on the axes or straddling them</translation>
    </message>
    <message>
        <source>转角</source>
        <translation>Pattern rotated</translation>
    </message>
    <message>
        <source>排管</source>
        <translation>Lay out the tubes</translation>
    </message>
    <message>
        <source>ACAD 输出</source>
        <translation>Export the tube sheet as an AutoCAD script (.scr)</translation>
    </message>
    <message>
        <source>比例 1：</source>
        <translation>Scale of the script, 1:N</translation>
    </message>
</context>
<context>
    <name>HoleEditor</name>
    <message>
        <source>此处不是布管格点</source>
        <translation>No lattice point of the layout here</translation>
    </message>
    <message>
        <source>此处已有管孔</source>
        <translation>There is a hole here already</translation>
    </message>
    <message>
        <source>此处在布管限定圆之外</source>
        <translation>This is outside the outer tube limit</translation>
    </message>
    <message>
        <source>此处在分程隔板的通道内</source>
        <translation>This is in a pass partition lane</translation>
    </message>
    <message>
        <source>此处在防冲板区内</source>
        <translation>This is under the impingement plate</translation>
    </message>
    <message>
        <source>设为换热管</source>
        <translation>Make tubes</translation>
    </message>
    <message>
        <source>设为拉杆</source>
        <translation>Make tie rods</translation>
    </message>
    <message>
        <source>设为堵管</source>
        <translation>Plug</translation>
    </message>
    <message>
        <source>删除管孔</source>
        <translation>Delete holes</translation>
    </message>
    <message>
        <source>管板构件</source>
        <translation>Tube sheet components</translation>
    </message>
    <message>
        <source>添加管孔</source>
        <translation>Add hole</translation>
    </message>
</context>
<context>
    <name>InputsText</name>
    <message>
        <source>固定管板</source>
        <translation>Fixed tubesheet</translation>
    </message>
    <message>
        <source>浮头</source>
        <translation>Floating head</translation>
    </message>
    <message>
        <source>换热管外径 %1</source>
        <translation>tube OD %1</translation>
    </message>
    <message>
        <source>管心距 %1</source>
        <translation>pitch %1</translation>
    </message>
    <message>
        <source>壳内园-限定园间距 %1</source>
        <translation>shell to tube limit %1</translation>
    </message>
    <message>
        <source>管表面-分程板间距 %1</source>
        <translation>tube to partition %1</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>square</translation>
    </message>
    <message>
        <source>正三角形</source>
        <translation>triangular</translation>
    </message>
    <message>
        <source>转角</source>
        <translation>rotated</translation>
    </message>
    <message>
        <source>不转角</source>
        <translation>not rotated</translation>
    </message>
    <message>
        <source>列跨中</source>
        <translation>column shift</translation>
    </message>
    <message>
        <source>12 管程%1</source>
        <translation>12 passes: %1</translation>
    </message>
    <message>
        <source>精确限定圆</source>
        <translation>exact tube limit</translation>
    </message>
    <message>
        <source>U形管 弯管半径 %1</source>
        <translation>U-tubes, bend radius %1</translation>
    </message>
    <message>
        <source>按 GB 151</source>
        <translation>by GB 151</translation>
    </message>
    <message>
        <source>计算所用输入：%1</source>
        <translation>Inputs used: %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>拉杆 %1 根</source>
        <translation>%1 tie rods</translation>
    </message>
    <message>
        <source>拉杆（按 GB 151）</source>
        <translation>tie rods (by GB 151)</translation>
    </message>
    <message>
        <source>挡管（每 %1 个管心距）</source>
        <translation>dummy tubes (every %1 pitches)</translation>
    </message>
    <message>
        <source>挡管（间距按标准）</source>
        <translation>dummy tubes (standard spacing)</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>top</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>防冲板（%1接管内径 %2 mm）</source>
        <translation>impingement plate (%1 nozzle, bore %2 mm)</translation>
    </message>
    <message>
        <source>水平缺口</source>
        <translation>horizontal cut</translation>
    </message>
    <message>
        <source>竖直缺口</source>
        <translation>vertical cut</translation>
    </message>
    <message>
        <source>折流板（缺口 %1 %，%2）</source>
        <translation>baffles (cut %1 %, %2)</translation>
    </message>
    <message>
        <source>旁路挡板</source>
        <translation>sealing strips</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>管板构件：%1</source>
        <translation>Tube sheet components: %1</translation>
    </message>
    <message>
        <source>按 %1</source>
        <translation>by %1</translation>
    </message>
    <message>
        <source>拉杆（按 %1）</source>
        <translation>tie rods (by %1)</translation>
    </message>
</context>
<context>
    <name>LayoutOutputs</name>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>已复制图片到剪贴板</source>
        <translation>Picture copied to the clipboard</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>查看弯管表…</source>
        <translation>Show the bend schedule…</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>保存为 PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>布管图.pdf</source>
        <translation>tube-layout.pdf</translation>
    </message>
    <message>
        <source>保存为 SVG…</source>
        <translation>Save as SVG…</translation>
    </message>
    <message>
        <source>布管图.svg</source>
        <translation>tube-layout.svg</translation>
    </message>
    <message>
        <source>保存为 PNG…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>布管图.png</source>
        <translation>tube-layout.png</translation>
    </message>
    <message>
        <source>导出 DXF…</source>
        <translation>Export DXF…</translation>
    </message>
    <message>
        <source>布管图.dxf</source>
        <translation>tube-layout.dxf</translation>
    </message>
    <message>
        <source>导出管孔坐标 (CSV)…</source>
        <translation>Export hole coordinates (CSV)…</translation>
    </message>
    <message>
        <source>管孔坐标.csv</source>
        <translation>hole-coordinates.csv</translation>
    </message>
    <message>
        <source>弯管表…</source>
        <translation>Bend schedule…</translation>
    </message>
    <message>
        <source>弯管表.csv</source>
        <translation>bend-schedule.csv</translation>
    </message>
    <message>
        <source>导出 STEP 实体…</source>
        <translation>Export STEP solid…</translation>
    </message>
    <message>
        <source>管板.step</source>
        <translation>tube-sheet.step</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>SVG 图 (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>DXF 图 (*.dxf)</source>
        <translation>DXF drawings (*.dxf)</translation>
    </message>
    <message>
        <source>DXF 图纸，含图框、标题栏和数据表 (*.dxf)</source>
        <translation>DXF sheets with border, title block and data table (*.dxf)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>STEP 文件 (*.step *.stp)</source>
        <translation>STEP files (*.step *.stp)</translation>
    </message>
</context>
<context>
    <name>LayoutPage</name>
    <message>
        <source>各管程管数 %1</source>
        <translation>Tubes per pass %1</translation>
    </message>
    <message>
        <source>比例 1:%1</source>
        <translation>Scale 1:%1</translation>
    </message>
    <message>
        <source>布管示意图</source>
        <translation>Tube layout</translation>
    </message>
</context>
<context>
    <name>LayoutView</name>
    <message>
        <source>尚无布管：请在主窗口按 排管。</source>
        <translation>No layout yet: press Lay out in the main window.</translation>
    </message>
    <message>
        <source>打印预览 - 布管图</source>
        <translation>Print preview - Tube layout</translation>
    </message>
    <message>
        <source>&lt;b&gt;图例&lt;/b&gt;</source>
        <translation>&lt;b&gt;Legend&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;各管程管数&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tubes per pass&lt;/b&gt;</translation>
    </message>
    <message>
        <source>滚轮：以光标为中心缩放
拖动：平移
F 或 Home：全图
1：实际尺寸 (100 %)
+ / -：放大 / 缩小</source>
        <translation>Wheel: zoom about the cursor
Drag: pan
F or Home: fit all
1: actual size (100 %)
+ / -: zoom in / out</translation>
    </message>
    <message>
        <source>全图</source>
        <translation>Fit all</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>管程着色</source>
        <translation>Colour passes</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>View</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>新的布管中有 %1 处编辑的管孔位置已不存在，这些编辑已删去</source>
        <translation>%1 edited hole positions no longer exist in the new layout; those edits were dropped</translation>
    </message>
    <message>
        <source>换热管</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>拉杆</source>
        <translation>Tie rod</translation>
    </message>
    <message>
        <source>堵管</source>
        <translation>Plugged</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>把选中的管孔设为%1 (%2)</source>
        <translation>Make the selected holes: %1 (%2)</translation>
    </message>
    <message>
        <source>添加管孔</source>
        <translation>Add hole</translation>
    </message>
    <message>
        <source>在光标处的空布管格点上添加管孔 (Insert)</source>
        <translation>Add a hole at the free lattice point under the cursor (Insert)</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>选择管程</source>
        <translation>Select pass</translation>
    </message>
    <message>
        <source>选中某一管程的全部管孔</source>
        <translation>Select every hole of one pass</translation>
    </message>
    <message>
        <source>第 %1 程</source>
        <translation>Pass %1</translation>
    </message>
    <message>
        <source>已选 %1 个孔</source>
        <translation>%1 holes selected</translation>
    </message>
    <message>
        <source>不能添加管孔：%1</source>
        <translation>Cannot add a hole: %1</translation>
    </message>
    <message>
        <source>在此添加管孔</source>
        <translation>Add a hole here</translation>
    </message>
    <message>
        <source>管长:%1 mm</source>
        <translation>Tube length: %1 mm</translation>
    </message>
    <message>
        <source>换热面积:%1 m²</source>
        <translation>Heat-transfer area: %1 m²</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;管数&lt;/th&gt;%1&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th align=&quot;right&quot;&gt;Tubes&lt;/th&gt;%1&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;th align=&quot;right&quot;&gt;换热面积&lt;/th&gt;</source>
        <translation>&lt;th align=&quot;right&quot;&gt;Area&lt;/th&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:#c00000&quot;&gt;与平均值最大偏差 %1 % ⚠ 超过 5%&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:#c00000&quot;&gt;Largest deviation from the mean %1 % ⚠ over 5%&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;与平均值最大偏差 %1 %&lt;/p&gt;</source>
        <translation>&lt;p&gt;Largest deviation from the mean %1 %&lt;/p&gt;</translation>
    </message>
    <message>
        <source>尚无布管</source>
        <translation>No layout yet</translation>
    </message>
    <message>
        <source>共 %1 根管</source>
        <translation>%1 tubes</translation>
    </message>
    <message>
        <source>，%1 根拉杆</source>
        <translation>, %1 tie rods</translation>
    </message>
    <message>
        <source>，%1 根堵管</source>
        <translation>, %1 plugged</translation>
    </message>
    <message>
        <source>，%1 根挡管</source>
        <translation>, %1 dummy tubes</translation>
    </message>
    <message>
        <source>；指向一根管看它的孔号和坐标</source>
        <translation>; point at a tube for its hole number and coordinates</translation>
    </message>
    <message>
        <source>光标 x = %1 mm, y = %2 mm</source>
        <translation>Cursor x = %1 mm, y = %2 mm</translation>
    </message>
    <message>
        <source>孔号 %1 / %2    x = %3 mm, y = %4 mm    第 %5 行, 第 %6 列    第 %7 程</source>
        <translation>Hole %1 / %2    x = %3 mm, y = %4 mm    row %5, column %6    pass %7</translation>
    </message>
    <message>
        <source>    拉杆</source>
        <translation>    tie rod</translation>
    </message>
    <message>
        <source>    堵管</source>
        <translation>    plugged</translation>
    </message>
    <message>
        <source>布管图</source>
        <translation>Tube layout</translation>
    </message>
</context>
<context>
    <name>LayoutViewControls</name>
    <message>
        <source>查看…</source>
        <translation>View…</translation>
    </message>
    <message>
        <source>在可缩放的窗口中查看布管图（也可双击示意图）</source>
        <translation>Show the layout in a window that zooms (or double-click the diagram)</translation>
    </message>
    <message>
        <source>输出…</source>
        <translation>Output…</translation>
    </message>
    <message>
        <source>打印、保存为 PDF / SVG / PNG、导出 DXF 或管孔坐标、复制图片</source>
        <translation>Print, save as PDF / SVG / PNG, export DXF or hole coordinates, copy the picture</translation>
    </message>
    <message>
        <source>查看布管图…</source>
        <translation>Show the layout…</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Ruvo 已在运行，但没有应答，无法把它的窗口调到前面。
请切换到已打开的 Ruvo 窗口，或结束那个进程后再启动。</source>
        <translation>Ruvo is already running but does not answer; its window cannot be brought to the front.
Switch to the open Ruvo window, or end that process and start again.</translation>
    </message>
</context>
<context>
    <name>PassBalanceBlock</name>
    <message>
        <source>各管程管数</source>
        <translation>Tubes per pass</translation>
    </message>
    <message>
        <source>偏差 %1</source>
        <translation>Deviation %1</translation>
    </message>
    <message>
        <source> ⚠ 超过 5%</source>
        <translation> ⚠ over 5%</translation>
    </message>
    <message>
        <source>各管程管数与平均值的最大偏差</source>
        <translation>Largest deviation of a pass&apos;s tube count from the mean</translation>
    </message>
    <message>
        <source>偏移 %1</source>
        <translation>Offset %1</translation>
    </message>
</context>
<context>
    <name>SheetOptionsDialog</name>
    <message>
        <source>图名:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>图号:</source>
        <translation>Drawing number:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>材料:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>重量:</source>
        <translation>Mass:</translation>
    </message>
    <message>
        <source>阶段标记:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>张次:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>设计:</source>
        <translation>Designed by:</translation>
    </message>
    <message>
        <source>审核:</source>
        <translation>Checked by:</translation>
    </message>
    <message>
        <source>工艺:</source>
        <translation>Process:</translation>
    </message>
    <message>
        <source>标准化:</source>
        <translation>Standards check:</translation>
    </message>
    <message>
        <source>批准:</source>
        <translation>Approved by:</translation>
    </message>
    <message>
        <source>日期:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>图纸</source>
        <translation>Drawing sheet</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>%1 横放</source>
        <translation>%1 landscape</translation>
    </message>
    <message>
        <source>%1 竖放</source>
        <translation>%1 portrait</translation>
    </message>
    <message>
        <source>幅面:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>比例:</source>
        <translation>Scale:</translation>
    </message>
</context>
<context>
    <name>SheetPlateDialog</name>
    <message>
        <source>管板实体 (STEP)</source>
        <translation>Tube sheet solid (STEP)</translation>
    </message>
    <message>
        <source>管板厚度：</source>
        <translation>Tube sheet thickness:</translation>
    </message>
    <message>
        <source>管板外径：</source>
        <translation>Tube sheet outside diameter:</translation>
    </message>
    <message>
        <source>拉杆螺纹孔为盲孔，从壳程侧钻入；外径默认为壳内径。</source>
        <translation>Tie-rod tapped holes are blind, drilled from the shell side; the outside diameter is the shell&apos;s inside diameter unless given.</translation>
    </message>
    <message>
        <source>管箱侧开分程隔板槽（按 GB 151 数据）</source>
        <translation>Pass-partition grooves on the channel side (GB 151 data)</translation>
    </message>
</context>
<context>
    <name>SmallestShellDialog</name>
    <message>
        <source>最小壳径</source>
        <translation>Smallest shell</translation>
    </message>
    <message>
        <source>壳径从一个步长起逐个排管直到 4200 mm，最小 0.001 mm；每个较小的壳径都排过管（管数并不随壳径单调增加）</source>
        <translation>Shells are laid out one step apart from one step up to 4200 mm, the step at least 0.001 mm; every smaller shell is laid out (the tube count does not grow steadily with the shell)</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>把此壳径填入壳径框并排管</source>
        <translation>Put this shell diameter in the Ds box and lay out</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>管数至少</source>
        <translation>Tubes at least</translation>
    </message>
    <message>
        <source>壳径步长 mm</source>
        <translation>Shell step, mm</translation>
    </message>
    <message>
        <source>管数须为大于 0 的整数</source>
        <translation>The tube count must be a whole number above 0</translation>
    </message>
    <message>
        <source>计算中…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>壳径 %1 mm 可排 %2 根管（至少 %3 根）；各管程 %4；比它小的 %5 个壳径都已排过，均不足 %3 根。</source>
        <translation>A shell of %1 mm holds %2 tubes (at least %3); per pass %4; the %5 smaller shells were all laid out and hold fewer than %3.</translation>
    </message>
    <message>
        <source>没有壳径能排 %1 根管：管心距一定时远超可能，未逐一排管；最大壳径 %3 mm 排 %2 根。</source>
        <translation>No shell holds %1 tubes: far beyond what this pitch allows, so not every shell was laid out; the largest shell, %3 mm, holds %2.</translation>
    </message>
    <message>
        <source>4200 mm 以内没有壳径能排 %1 根管；最多 %2 根，在 %3 mm。</source>
        <translation>No shell up to 4200 mm holds %1 tubes; the most is %2, at %3 mm.</translation>
    </message>
</context>
<context>
    <name>TubeSheetPanel</name>
    <message>
        <source>缺口间管数 %1，错流管比例 %2</source>
        <translation>Tubes between the cuts %1, cross-flow fraction %2</translation>
    </message>
    <message>
        <source>缺口内管数 %1 / %2，管排数 %3 / %4</source>
        <translation>Tubes in the windows %1 / %2, rows %3 / %4</translation>
    </message>
    <message>
        <source>缺口间管排数 %1</source>
        <translation>Rows between the cuts %1</translation>
    </message>
    <message>
        <source>管束外径 %1 mm，管束与壳体间隙 %2 mm</source>
        <translation>Bundle diameter %1 mm, bundle-to-shell gap %2 mm</translation>
    </message>
    <message>
        <source>折流板与壳体间隙 %1 mm</source>
        <translation>Baffle-to-shell gap %1 mm</translation>
    </message>
    <message>
        <source>分程通道旁路宽 %1 mm</source>
        <translation>Pass-lane bypass width %1 mm</translation>
    </message>
    <message>
        <source>旁路挡板 %1 对</source>
        <translation>Sealing strips: %1 pairs</translation>
    </message>
    <message>
        <source>折流板 %1 块</source>
        <translation>Baffles: %1</translation>
    </message>
    <message>
        <source>自动布置拉杆</source>
        <translation>Tie rods</translation>
    </message>
    <message>
        <source>按 GB 151 的直径和最少根数，在折流板缺口之间的区域边界上（管束外缘和缺口边）对称布置拉杆，不进缺口，每块折流板至少支在 3 根上</source>
        <translation>Places tie rods of GB 151&apos;s diameter and least number symmetrically on the edges of the region between the baffle cuts (the bundle&apos;s outline and the cut edges), none in a window, every baffle held by at least 3</translation>
    </message>
    <message>
        <source>布置挡管</source>
        <translation>Dummy tubes</translation>
    </message>
    <message>
        <source>在顺着错流方向的分程通道中线上每 5 个管心距布置一根挡管，不进折流板缺口，与各管孔的中心距不小于 d0 + 2 mm</source>
        <translation>Places a dummy tube every 5 pitches on the centre line of the pass lanes along the cross flow, none in a baffle window, at least d0 + 2 mm from every hole&apos;s centre</translation>
    </message>
    <message>
        <source>防冲区</source>
        <translation>Impingement plate</translation>
    </message>
    <message>
        <source>入口接管下的防冲板：边长为接管外径 + 50 mm，外表面距壳体内壁不小于外径的 1/4，其下的管子去除</source>
        <translation>An impingement plate under the inlet nozzle: its side the nozzle&apos;s outside diameter + 50 mm, its outer face at least a quarter of that diameter from the shell wall; the tubes under it are removed</translation>
    </message>
    <message>
        <source>入口接管内径</source>
        <translation>Inlet nozzle bore</translation>
    </message>
    <message>
        <source>顶部</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>底部</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>目标管数</source>
        <translation>Target tubes</translation>
    </message>
    <message>
        <source>从最外圈对称地去除管子，直到剩下这么多根</source>
        <translation>Removes tubes symmetrically from the outermost ring until this many are left</translation>
    </message>
    <message>
        <source>折流板</source>
        <translation>Baffles</translation>
    </message>
    <message>
        <source>弓形折流板：缺口高度（壳内径的百分数）、缺口方向和板间距；未勾选时拉杆和挡管按示意图的 20% 水平缺口布置</source>
        <translation>Segmental baffles: the cut (per cent of the shell&apos;s inside diameter), its orientation and the spacing; unchecked, tie rods and dummy tubes go by the diagram&apos;s 20 % horizontal cut</translation>
    </message>
    <message>
        <source>缺口高度，壳内径的 15% 到 45%</source>
        <translation>Baffle cut, 15 % to 45 % of the shell&apos;s inside diameter</translation>
    </message>
    <message>
        <source>水平缺口</source>
        <translation>Horizontal cut</translation>
    </message>
    <message>
        <source>竖直缺口</source>
        <translation>Vertical cut</translation>
    </message>
    <message>
        <source>单相壳程用水平缺口，冷凝或沸腾用竖直缺口</source>
        <translation>Horizontal cut for a single-phase shell side, vertical for condensing or boiling</translation>
    </message>
    <message>
        <source>板间距未给出</source>
        <translation>No spacing given</translation>
    </message>
    <message>
        <source>折流板间距；与换热管长度一起给出折流板块数</source>
        <translation>Baffle spacing; with the tube length it gives the number of baffles</translation>
    </message>
    <message>
        <source>旁路挡板</source>
        <translation>Sealing strips</translation>
    </message>
    <message>
        <source>管束与壳体间隙中的旁路挡板，按 GB 151 由缺口间距定对数</source>
        <translation>Sealing strips in the bundle-to-shell gap, their pairs by GB 151 from the distance between the cuts</translation>
    </message>
    <message>
        <source>外径同内径</source>
        <translation>OD as bore</translation>
    </message>
    <message>
        <source>入口接管外径，定防冲板的大小和位置；未给出时按内径计</source>
        <translation>Inlet nozzle outside diameter, which sizes and places the impingement plate; the bore when not given</translation>
    </message>
    <message>
        <source>ρv² 未给出</source>
        <translation>ρv² not given</translation>
    </message>
    <message>
        <source>入口接管处的 ρv²：超过 TEMA 的限值（清洁单相流体 2232，其他液体 744）时校核要求防冲板</source>
        <translation>ρv² at the inlet nozzle: above TEMA&apos;s limit (2232 for clean single-phase fluids, 744 for other liquids) the check asks for an impingement plate</translation>
    </message>
    <message>
        <source>清洁单相流体</source>
        <translation>Clean single-phase fluid</translation>
    </message>
    <message>
        <source>其他液体</source>
        <translation>Other liquid</translation>
    </message>
    <message>
        <source>蒸汽、气体或两相流</source>
        <translation>Vapour, gas or two-phase</translation>
    </message>
    <message>
        <source>入口流体：饱和蒸汽、气体或气液两相流总需要防冲板</source>
        <translation>Inlet fluid: saturated vapour, gas or a two-phase mixture always needs an impingement plate</translation>
    </message>
    <message>
        <source>机械清洗</source>
        <translation>Mechanical cleaning</translation>
    </message>
    <message>
        <source>管外机械清洗：校核要求正方形排列，管间距不小于 6.4 mm</source>
        <translation>Mechanical cleaning outside the tubes: the check asks for a square pattern and a ligament of at least 6.4 mm</translation>
    </message>
    <message>
        <source>按 GB 151</source>
        <translation>By GB 151</translation>
    </message>
    <message>
        <source> 根</source>
        <translation> rods</translation>
    </message>
    <message>
        <source>拉杆根数；“按 GB 151”取标准的最少根数（对称时向上取整）</source>
        <translation>Number of tie rods; &quot;By GB 151&quot; takes the standard&apos;s least number (rounded up for symmetry)</translation>
    </message>
    <message>
        <source>间距按标准</source>
        <translation>Standard spacing</translation>
    </message>
    <message>
        <source>每 %1 个管心距</source>
        <translation>Every %1 pitches</translation>
    </message>
    <message>
        <source>挡管沿通道的间距</source>
        <translation>Dummy tube spacing along the lane</translation>
    </message>
    <message>
        <source>I 级管束</source>
        <translation>Class I bundle</translation>
    </message>
    <message>
        <source>II 级管束</source>
        <translation>Class II bundle</translation>
    </message>
    <message>
        <source>管束级别：按 GB 151 定管板管孔直径和公差（钻孔表的 diameter、tolerance 列）</source>
        <translation>Bundle class: sets the tube holes&apos; diameter and tolerance by GB 151 (the drilling list&apos;s diameter and tolerance columns)</translation>
    </message>
    <message>
        <source>&lt;b&gt;管板构件&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tube sheet components&lt;/b&gt;</translation>
    </message>
    <message>
        <source>接管外径</source>
        <translation>Nozzle OD</translation>
    </message>
    <message>
        <source>入口</source>
        <translation>Inlet</translation>
    </message>
    <message>
        <source>按 TEMA RCB-4.71 由壳径定的直径和最少根数，在折流板缺口之间的区域边界上（管束外缘和缺口边）对称布置拉杆，不进缺口，每块折流板至少支在 3 根上</source>
        <translation>Places tie rods of the diameter and least number TEMA RCB-4.71 gives for the shell symmetrically on the edges of the regions between the baffle cuts (the bundle&apos;s outer edge and the cut edges), never in a cut, each baffle resting on at least 3</translation>
    </message>
    <message>
        <source>按 TEMA</source>
        <translation>By TEMA</translation>
    </message>
    <message>
        <source>拉杆根数；“按 TEMA”取 RCB-4.71 的最少根数（对称时向上取整）</source>
        <translation>Number of tie rods; &quot;By TEMA&quot; takes RCB-4.71&apos;s least number (rounded up for symmetry)</translation>
    </message>
    <message>
        <source>TEMA 不分管束级别：管板管孔直径和公差按 RCB-7.21 的标准配合（钻孔表的 diameter、tolerance 列）</source>
        <translation>TEMA has no bundle classes: the tube holes&apos; diameter and tolerance are RCB-7.21&apos;s standard fit (the drilling list&apos;s diameter and tolerance columns)</translation>
    </message>
</context>
<context>
    <name>TubeTableDialog</name>
    <message>
        <source>对中</source>
        <translation>On axes</translation>
    </message>
    <message>
        <source>跨中</source>
        <translation>Straddling</translation>
    </message>
    <message>
        <source>+列跨中</source>
        <translation>+column shift</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>管数表.csv</source>
        <translation>tube-counts.csv</translation>
    </message>
    <message>
        <source>管数表</source>
        <translation>Tube counts</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>最佳</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>每格取对中、跨中及其列跨中四种中管数最多者，并列出是哪一种</source>
        <translation>Each cell takes the most tubes of the four: on axes, straddling, each with column shift; and names which</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存 CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>壳径从</source>
        <translation>Shells from</translation>
    </message>
    <message>
        <source>到</source>
        <translation>to</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>step</translation>
    </message>
    <message>
        <source>mm    布管方式</source>
        <translation>mm    Axes</translation>
    </message>
    <message>
        <source>计算中…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>共 %1 行，%2 次排管</source>
        <translation>%1 rows, %2 layouts</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>壳径</source>
        <translation>Ds</translation>
    </message>
    <message>
        <source> 跨中</source>
        <translation> straddling</translation>
    </message>
    <message>
        <source>%1 方式</source>
        <translation>%1 axes</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
</context>
<context>
    <name>UndoSteps</name>
    <message>
        <source>排管</source>
        <translation>Lay out</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
</context>
<context>
    <name>UserPrompts</name>
    <message>
        <source>ACAD script 文件(*.scr)</source>
        <translation>AutoCAD scripts (*.scr)</translation>
    </message>
    <message>
        <source>“%1”有未保存的更改。</source>
        <translation>&quot;%1&quot; has unsaved changes.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WindowLanguage</name>
    <message>
        <source>界面语言将在下次启动 Ruvo 时改为英文。</source>
        <translation>Ruvo will be in English from its next start.</translation>
    </message>
    <message>
        <source>语言…</source>
        <translation>Language…</translation>
    </message>
    <message>
        <source>界面语言：中文或英文（下次启动时生效）</source>
        <translation>The window&apos;s language: Chinese or English (applies at the next start)</translation>
    </message>
</context>
</TS>
