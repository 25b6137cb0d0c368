<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BaffleSheet</name>
    <message>
        <source>说明：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>%1 折流板</source>
        <translation>%1, baffle</translation>
    </message>
    <message>
        <source>折流板</source>
        <translation>Baffle</translation>
    </message>
    <message>
        <source>折流板外径 Ø%1（GB 151）</source>
        <translation>Baffle OD Ø%1 (GB 151)</translation>
    </message>
    <message>
        <source>折流板外径 Ø%1（GB 151 表中无此壳径，取 Ds）</source>
        <translation>Baffle OD Ø%1 (shell not in GB 151&apos;s table: Ds taken)</translation>
    </message>
    <message>
        <source>缺口 %1% Ds，%2，缺口线距中心 %3</source>
        <translation>Cut %1% Ds, %2, cut line %3 from centre</translation>
    </message>
    <message>
        <source>竖直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>相邻折流板缺口交替</source>
        <translation>Cuts of adjacent baffles alternate</translation>
    </message>
    <message>
        <source>管孔 %1-%2</source>
        <translation>Tube holes %1-%2</translation>
    </message>
    <message>
        <source>挡管孔 %1-%2</source>
        <translation>Dummy-tube holes %1-%2</translation>
    </message>
    <message>
        <source>拉杆孔 %1-Ø%2 通孔</source>
        <translation>Tie-rod holes %1-Ø%2 through</translation>
    </message>
    <message>
        <source>其中 %1 孔被缺口线切开：整板钻孔后切缺口</source>
        <translation>%1 holes cut by the cut line: drill the whole plate, then cut</translation>
    </message>
    <message>
        <source>旁路挡板槽 %1 处，宽 %2</source>
        <translation>Sealing-strip notches: %1, width %2</translation>
    </message>
    <message>
        <source>未给折流板间距：管孔按无支撑跨距 ≤%1 选取（假定）</source>
        <translation>No baffle spacing given: holes sized for an unsupported span ≤%1 (assumed)</translation>
    </message>
    <message>
        <source>无支撑跨距 %1 ≤%2</source>
        <translation>Unsupported span %1 ≤%2</translation>
    </message>
    <message>
        <source>无支撑跨距 %1 &gt;%2</source>
        <translation>Unsupported span %1 &gt;%2</translation>
    </message>
</context>
<context>
    <name>DataTable</name>
    <message>
        <source>壳体内径 Ds</source>
        <translation>Shell ID Ds</translation>
    </message>
    <message>
        <source>换热管外径 d0</source>
        <translation>Tube OD d0</translation>
    </message>
    <message>
        <source>管心距 Pt</source>
        <translation>Pitch Pt</translation>
    </message>
    <message>
        <source>排列方式</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>壳壁间隙 ss</source>
        <translation>Shell gap ss</translation>
    </message>
    <message>
        <source>隔板间隙 bs</source>
        <translation>Plate gap bs</translation>
    </message>
    <message>
        <source>管程</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>布管限定圆</source>
        <translation>Outer tube limit</translation>
    </message>
    <message>
        <source>布管数</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>中心排管数</source>
        <translation>Centre-row tubes</translation>
    </message>
    <message>
        <source>各管程管数</source>
        <translation>Tubes per pass</translation>
    </message>
    <message>
        <source>管长 L</source>
        <translation>Tube length L</translation>
    </message>
    <message>
        <source>换热面积</source>
        <translation>Heat-transfer area</translation>
    </message>
    <message>
        <source>零部件</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>未通过的校核</source>
        <translation>Failed checks</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>尺寸 mm，管数 根</source>
        <translation>Dimensions in mm</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>正三角形</source>
        <translation>triangular</translation>
    </message>
    <message>
        <source>正方形</source>
        <translation>square</translation>
    </message>
    <message>
        <source>转角%1</source>
        <translation>rotated %1</translation>
    </message>
    <message>
        <source>%1 (管排对中)</source>
        <translation>%1 (row on axis)</translation>
    </message>
    <message>
        <source>%1 (管排跨中)</source>
        <translation>%1 (rows straddle axis)</translation>
    </message>
    <message>
        <source>折流板缺口</source>
        <translation>Baffle cut</translation>
    </message>
    <message>
        <source>%1% Ds，%2</source>
        <translation>%1% Ds, %2</translation>
    </message>
    <message>
        <source>竖直</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>折流板</source>
        <translation>Baffles</translation>
    </message>
    <message>
        <source>%1 块</source>
        <translation>%1 pcs</translation>
    </message>
    <message>
        <source>间距 %1</source>
        <translation>spacing %1</translation>
    </message>
    <message>
        <source>间距 %1，%2</source>
        <translation>spacing %1, %2</translation>
    </message>
    <message>
        <source>缺口间管数</source>
        <translation>Tubes between cuts</translation>
    </message>
    <message>
        <source>缺口内管数</source>
        <translation>Tubes in windows</translation>
    </message>
    <message>
        <source>错流管比例</source>
        <translation>Cross-flow fraction</translation>
    </message>
    <message>
        <source>缺口间管排数</source>
        <translation>Rows between cuts</translation>
    </message>
    <message>
        <source>管束外径</source>
        <translation>Bundle OD</translation>
    </message>
    <message>
        <source>壳体间隙 (管束/板)</source>
        <translation>Shell gap (bundle/baffle)</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>换热管孔</source>
        <translation>Tube holes</translation>
    </message>
    <message>
        <source>拉杆孔</source>
        <translation>Tie-rod holes</translation>
    </message>
    <message>
        <source>堵管孔</source>
        <translation>Plugged holes</translation>
    </message>
    <message>
        <source>挡管</source>
        <translation>Dummy tubes</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>旁路挡板</source>
        <translation>Sealing strips</translation>
    </message>
    <message>
        <source>防冲板</source>
        <translation>Impingement plate</translation>
    </message>
    <message>
        <source>%1 (孔径见标准)</source>
        <translation>%1 (hole size per standard)</translation>
    </message>
    <message>
        <source>%1-M%2 深 %3</source>
        <translation>%1-M%2 depth %3</translation>
    </message>
    <message>
        <source>%1 根 Ø%2，管板不钻孔</source>
        <translation>%1 pcs Ø%2, not drilled in the tube sheet</translation>
    </message>
    <message>
        <source>%1 处，不钻孔</source>
        <translation>%1 positions, not drilled</translation>
    </message>
    <message>
        <source>%1 对</source>
        <translation>%1 pairs</translation>
    </message>
    <message>
        <source>%1 mm (接管 Ø%2，上)</source>
        <translation>%1 mm (nozzle Ø%2, top)</translation>
    </message>
    <message>
        <source>%1 mm (接管 Ø%2，下)</source>
        <translation>%1 mm (nozzle Ø%2, bottom)</translation>
    </message>
    <message>
        <source>%1 in (接管 Ø%2，上)</source>
        <translation>%1 in (nozzle Ø%2, top)</translation>
    </message>
    <message>
        <source>%1 in (接管 Ø%2，下)</source>
        <translation>%1 in (nozzle Ø%2, bottom)</translation>
    </message>
    <message>
        <source>%1-%2 深 %3</source>
        <translation>%1-%2 depth %3</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>折流板缺口</source>
        <translation>Baffle cut</translation>
    </message>
    <message>
        <source>折流板缺口%1%</source>
        <translation>Baffle cut %1%</translation>
    </message>
    <message>
        <source>流动方向</source>
        <translation>Flow direction</translation>
    </message>
</context>
<context>
    <name>TitleBlock</name>
    <message>
        <source>管板布管图</source>
        <translation>Tube sheet layout</translation>
    </message>
    <message>
        <source>共 %1 张 第 %2 张</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>所有者</source>
        <translation>Legal owner</translation>
    </message>
    <message>
        <source>图名</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>副标题</source>
        <translation>Supplementary title</translation>
    </message>
    <message>
        <source>图号</source>
        <translation>Identification number</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>零件图</source>
        <translation>Detail drawing</translation>
    </message>
    <message>
        <source>阶段标记</source>
        <translation>Document status</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date of issue</translation>
    </message>
    <message>
        <source>张次</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Rev.</translation>
    </message>
    <message>
        <source>设计</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>审核</source>
        <translation>Technical reference</translation>
    </message>
    <message>
        <source>批准</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>标准化</source>
        <translation>Standardized by</translation>
    </message>
    <message>
        <source>工艺</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>语种</source>
        <translation>Lang.</translation>
    </message>
    <message>
        <source>比例</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>重量</source>
        <translation>Mass</translation>
    </message>
</context>
</TS>
