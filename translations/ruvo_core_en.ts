<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
    <message>
        <source>TEMA 数据文件 %1 有误：</source>
        <translation>The TEMA data file %1 is faulty: </translation>
    </message>
    <message>
        <source>找不到 TEMA 数据文件 %1</source>
        <translation>The TEMA data file %1 cannot be found</translation>
    </message>
    <message>
        <source>无法读取 TEMA 数据文件 %1</source>
        <translation>The TEMA data file %1 cannot be read</translation>
    </message>
</context>
<context>
    <name>Checks</name>
    <message>
        <source>管心距 %1 mm 不小于 TEMA 最小管心距 %2 mm（%3）</source>
        <translation>Pitch %1 mm is not below TEMA&apos;s minimum pitch %2 mm (%3)</translation>
    </message>
    <message>
        <source>管心距 %1 mm 小于 TEMA 最小管心距 %2 mm（%3）</source>
        <translation>Pitch %1 mm is below TEMA&apos;s minimum pitch %2 mm (%3)</translation>
    </message>
    <message>
        <source>RCB-7.22：%1·d0 = %2 mm；d0 + 2 = %3 mm</source>
        <translation>RCB-7.22: %1·d0 = %2 mm; d0 + 2 = %3 mm</translation>
    </message>
    <message>
        <source>RCB-7.22：%1·d0 = %2 mm，机械清洗 d0 + %3 = %4 mm；d0 + 2 = %5 mm</source>
        <translation>RCB-7.22: %1·d0 = %2 mm, mechanical cleaning d0 + %3 = %4 mm; d0 + 2 = %5 mm</translation>
    </message>
    <message>
        <source>清洗通道（管间距）%1 mm 不小于 TEMA 的 %2 mm</source>
        <translation>cleaning lane (ligament) %1 mm is not below TEMA&apos;s %2 mm</translation>
    </message>
    <message>
        <source>清洗通道（管间距）%1 mm 小于 TEMA 的 %2 mm</source>
        <translation>cleaning lane (ligament) %1 mm is below TEMA&apos;s %2 mm</translation>
    </message>
    <message>
        <source>三角形排列没有直通的清洗通道，TEMA 要求机械清洗的管束用正方形排列、清洗通道不小于 %1 mm</source>
        <translation>a triangular pitch has no straight cleaning lanes; TEMA asks a bundle cleaned mechanically for a square pitch with lanes of at least %1 mm</translation>
    </message>
    <message>
        <source>分程通道两侧管孔中心距均不小于 %1 mm（d0 + 2·bs = %2 mm；TEMA 无此规定，按惯例 Pt + %3 = %4 mm）</source>
        <translation>Every pass-partition lane is at least %1 mm between centres (d0 + 2·bs = %2 mm; TEMA has no rule, practice Pt + %3 = %4 mm)</translation>
    </message>
    <message>
        <source>%5 条分程通道两侧管孔中心距小于 %1 mm（d0 + 2·bs = %2 mm；TEMA 无此规定，按惯例 Pt + %3 = %4 mm），最小 %6 mm</source>
        <translation>%5 pass-partition lanes are narrower than %1 mm between centres (d0 + 2·bs = %2 mm; TEMA has no rule, practice Pt + %3 = %4 mm), the narrowest %6 mm</translation>
    </message>
    <message>
        <source>管孔中心离水平中线均不小于最小弯管半径 R = %1 mm（TEMA 无此规定，按惯例 %2·d0，d0 = %3 mm）</source>
        <translation>Every hole centre is at least the smallest bend radius R = %1 mm from the horizontal centre line (TEMA has no rule, practice %2·d0, d0 = %3 mm)</translation>
    </message>
    <message>
        <source>%4 个管孔中心离水平中线小于最小弯管半径 R = %1 mm（TEMA 无此规定，按惯例 %2·d0，d0 = %3 mm），最小 %5 mm</source>
        <translation>%4 hole centres are closer than the smallest bend radius R = %1 mm to the horizontal centre line (TEMA has no rule, practice %2·d0, d0 = %3 mm), the closest %5 mm</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2 mm，不少于 TEMA RCB-4.71 的 %3 根 ⌀%4 mm（名义壳径 %5 in）</source>
        <translation>%1 tie rods ⌀%2 mm, not fewer than TEMA RCB-4.71&apos;s %3 rods ⌀%4 mm (nominal shell %5 in)</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2 mm，少于 TEMA RCB-4.71 的 %3 根 ⌀%4 mm（名义壳径 %5 in）</source>
        <translation>%1 tie rods ⌀%2 mm, fewer than TEMA RCB-4.71&apos;s %3 rods ⌀%4 mm (nominal shell %5 in)</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2 mm，细于 TEMA RCB-4.71 的 %3 根 ⌀%4 mm（名义壳径 %5 in）</source>
        <translation>%1 tie rods ⌀%2 mm, thinner than TEMA RCB-4.71&apos;s %3 rods ⌀%4 mm (nominal shell %5 in)</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2 mm，TEMA RCB-4.71 无名义壳径 %3 in 的拉杆数</source>
        <translation>%1 tie rods ⌀%2 mm; TEMA RCB-4.71 gives no number for a nominal shell of %3 in</translation>
    </message>
    <message>
        <source>只布置了 %1 根（要求 %2 根）</source>
        <translation>only %1 placed (%2 asked for)</translation>
    </message>
    <message>
        <source>入口为%1，TEMA RCB-4.6 要求防冲板</source>
        <translation>The inlet carries %1: TEMA RCB-4.6 asks for an impingement plate</translation>
    </message>
    <message>
        <source>入口 ρv² %2 kg/(m·s²) 大于 TEMA RCB-4.6 对%1的限值 %3 kg/(m·s²)，需要防冲板</source>
        <translation>Inlet ρv² %2 kg/(m·s²) is above TEMA RCB-4.6&apos;s limit for %1, %3 kg/(m·s²): an impingement plate is needed</translation>
    </message>
    <message>
        <source>入口 ρv² %2 kg/(m·s²) 不大于 TEMA RCB-4.6 对%1的限值 %3 kg/(m·s²)，不需要防冲板</source>
        <translation>Inlet ρv² %2 kg/(m·s²) is not above TEMA RCB-4.6&apos;s limit for %1, %3 kg/(m·s²): no impingement plate is needed</translation>
    </message>
    <message>
        <source>%1；没有防冲板</source>
        <translation>%1; there is no impingement plate</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>尺寸 %1，管数 根</source>
        <translation>Dimensions in %1, tubes in pieces</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation>Millimetres (mm)</translation>
    </message>
    <message>
        <source>英寸 (in)</source>
        <translation>Inches (in)</translation>
    </message>
    <message>
        <source>英制管…</source>
        <translation>Inch tube…</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>英制换热管外径 (TEMA D-7)，填入 d0</source>
        <translation>Outside diameter of an inch tube (TEMA D-7), put into d0</translation>
    </message>
</context>
</TS>
