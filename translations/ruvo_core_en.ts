<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Diagram</name>
    <message>
        <source>折流挡板</source>
        <translation>Baffle</translation>
    </message>
    <message>
        <source>流动方向</source>
        <translation>Flow direction</translation>
    </message>
    <message>
        <source>布管示意图</source>
        <translation>Tube layout</translation>
    </message>
    <message>
        <source>限定园直径:%1</source>
        <translation>Outer tube limit: %1</translation>
    </message>
    <message>
        <source>限定园直径:%1 (精确)</source>
        <translation>Outer tube limit: %1 (exact)</translation>
    </message>
    <message>
        <source>布管方式:%1</source>
        <translation>Pattern: %1</translation>
    </message>
    <message>
        <source>管程数:%1</source>
        <translation>Passes: %1</translation>
    </message>
    <message>
        <source>布管数:%1</source>
        <translation>Tubes: %1</translation>
    </message>
    <message>
        <source>中心排管数:%1</source>
        <translation>Tubes in centre row: %1</translation>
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
        <source>,转角30°</source>
        <translation>, rotated 30°</translation>
    </message>
    <message>
        <source>,转角45°</source>
        <translation>, rotated 45°</translation>
    </message>
    <message>
        <source>,居中</source>
        <translation>, row on axis</translation>
    </message>
    <message>
        <source>,对中</source>
        <translation>, rows straddle axis</translation>
    </message>
    <message>
        <source>,列跨中</source>
        <translation>, columns straddle axis</translation>
    </message>
    <message>
        <source>拉杆数:%1</source>
        <translation>Tie rods: %1</translation>
    </message>
    <message>
        <source>堵管数:%1</source>
        <translation>Plugged: %1</translation>
    </message>
    <message>
        <source>挡管数:%1</source>
        <translation>Dummy tubes: %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>壳内径不能超过 4200 mm</source>
        <translation>The shell&apos;s inside diameter cannot exceed 4200 mm</translation>
    </message>
    <message>
        <source>壳径、管外径和管心距必须大于 0</source>
        <translation>The shell diameter, tube diameter and pitch must be greater than 0</translation>
    </message>
    <message>
        <source>布管数超过上限 1000000</source>
        <translation>The tube count exceeds the limit of 1000000</translation>
    </message>
    <message>
        <source>坐标超出范围</source>
        <translation>Coordinate out of range</translation>
    </message>
    <message>
        <source>管长不能为负</source>
        <translation>The tube length cannot be negative</translation>
    </message>
    <message>
        <source>U形管只能用于水平中线上有分程隔板的管程：2、4、8、10、12、4-2、6-2、6-3</source>
        <translation>U-tubes need a pass arrangement with a partition plate on the horizontal centre line: 2, 4, 8, 10, 12, 4-2, 6-2, 6-3</translation>
    </message>
    <message>
        <source>弯管半径必须大于 0</source>
        <translation>The bend radius must be greater than 0</translation>
    </message>
    <message>
        <source>管心距太小！</source>
        <translation>The tube pitch is too small!</translation>
    </message>
    <message>
        <source>比例不能为 0</source>
        <translation>The scale cannot be 0</translation>
    </message>
    <message>
        <source>比例太小，坐标超出范围</source>
        <translation>The scale is too small: coordinates out of range</translation>
    </message>
    <message>
        <source>比例应为 0.001 到 1000000 之间的数</source>
        <translation>The scale must be a number from 0.001 to 1000000</translation>
    </message>
    <message>
        <source>按此比例图纸超出 A3 幅面</source>
        <translation>At this scale the drawing exceeds the A3 sheet</translation>
    </message>
    <message>
        <source>按此比例图纸超出所选幅面</source>
        <translation>At this scale the drawing exceeds the chosen sheet</translation>
    </message>
    <message>
        <source>按此比例壳体图形小于 1 mm</source>
        <translation>At this scale the shell is drawn smaller than 1 mm</translation>
    </message>
    <message>
        <source>标题栏文字过长，缩小换行后仍放不下</source>
        <translation>A title block text is too long: it does not fit even smaller and wrapped</translation>
    </message>
    <message>
        <source>无法生成图片</source>
        <translation>The picture cannot be made</translation>
    </message>
    <message>
        <source>壳径步长必须大于 0</source>
        <translation>The shell diameter step must be greater than 0</translation>
    </message>
    <message>
        <source>末壳径小于首壳径</source>
        <translation>The last shell diameter is smaller than the first</translation>
    </message>
    <message>
        <source>壳径个数超过上限 100000</source>
        <translation>The number of shell diameters exceeds the limit of 100000</translation>
    </message>
    <message>
        <source>没有壳径</source>
        <translation>No shell diameter</translation>
    </message>
    <message>
        <source>没有管程</source>
        <translation>No pass arrangement</translation>
    </message>
    <message>
        <source>壳径步长不能小于 0.001 mm</source>
        <translation>The shell diameter step cannot be smaller than 0.001 mm</translation>
    </message>
    <message>
        <source>精确计数的壳径须为 1 至 4200 mm 的整数</source>
        <translation>Shell diameters of an exact count must be whole millimetres from 1 to 4200</translation>
    </message>
    <message>
        <source>防冲板放不下：接管内径对壳径太大</source>
        <translation>The impingement plate does not fit: the nozzle bore is too large for the shell</translation>
    </message>
    <message>
        <source>接管内径必须大于 0</source>
        <translation>The nozzle bore must be greater than 0</translation>
    </message>
    <message>
        <source>接管外径不能小于接管内径</source>
        <translation>The nozzle&apos;s outside diameter cannot be smaller than its bore</translation>
    </message>
    <message>
        <source>--step 需要管板厚度：--sheet-thickness T（mm）</source>
        <translation>--step needs the tube sheet&apos;s thickness: --sheet-thickness T (mm)</translation>
    </message>
    <message>
        <source>管板厚度和外径必须大于 0</source>
        <translation>The tube sheet&apos;s thickness and outside diameter must be greater than 0</translation>
    </message>
    <message>
        <source>管板厚度必须大于拉杆螺纹孔深度</source>
        <translation>The tube sheet must be thicker than the tie rods&apos; thread depth</translation>
    </message>
    <message>
        <source>管板外径太小：管孔超出管板边缘</source>
        <translation>The tube sheet&apos;s outside diameter is too small: holes pass its edge</translation>
    </message>
    <message>
        <source>此版本没有 Open CASCADE，不能输出 STEP</source>
        <translation>This build has no Open CASCADE and cannot write STEP</translation>
    </message>
    <message>
        <source>GB 151 数据文件 </source>
        <translation>GB 151 data file </translation>
    </message>
    <message>
        <source> 有误：</source>
        <translation> is faulty: </translation>
    </message>
    <message>
        <source>找不到 GB 151 数据文件 </source>
        <translation>GB 151 data file not found: </translation>
    </message>
    <message>
        <source>无法读取 GB 151 数据文件 </source>
        <translation>Cannot read the GB 151 data file </translation>
    </message>
    <message>
        <source>RUVO_DATA_DIR 所指的 </source>
        <translation>RUVO_DATA_DIR names </translation>
    </message>
    <message>
        <source> 不是文件夹</source>
        <translation>, which is not a folder</translation>
    </message>
    <message>
        <source>不是有效的数</source>
        <translation> is not a valid number</translation>
    </message>
    <message>
        <source>不是有效的整数</source>
        <translation> is not a valid whole number</translation>
    </message>
    <message>
        <source>没有编号为 %1 的管孔</source>
        <translation>There is no hole numbered %1</translation>
    </message>
</context>
</TS>
