<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Checks</name>
    <message>
        <source>折流板分别支在 %1 / %2 根拉杆上，每块不少于 %3 根</source>
        <translation>The baffles rest on %1 / %2 tie rods, each on at least %3</translation>
    </message>
    <message>
        <source>折流板分别支在 %1 / %2 根拉杆上，有的少于 %3 根</source>
        <translation>The baffles rest on %1 / %2 tie rods, some on fewer than %3</translation>
    </message>
    <message>
        <source>%1；%2 根拉杆在折流板缺口内</source>
        <translation>%1; %2 tie rods in a baffle cut</translation>
    </message>
    <message>
        <source>没有挡管</source>
        <translation>No dummy tubes</translation>
    </message>
    <message>
        <source>没有挡管：%1</source>
        <translation>No dummy tubes: %1</translation>
    </message>
    <message>
        <source>入口为%1，需要防冲板</source>
        <translation>Inlet of %1: an impingement plate is needed</translation>
    </message>
    <message>
        <source>入口 ρv² %1 kg/(m·s²) 大于%2的限值 %3 kg/(m·s²)，需要防冲板</source>
        <translation>Inlet ρv² %1 kg/(m·s²) above the limit of %3 kg/(m·s²) for %2: an impingement plate is needed</translation>
    </message>
    <message>
        <source>入口 ρv² %1 kg/(m·s²) 不大于%2的限值 %3 kg/(m·s²)，不需要防冲板</source>
        <translation>Inlet ρv² %1 kg/(m·s²) not above the limit of %3 kg/(m·s²) for %2: no impingement plate needed</translation>
    </message>
    <message>
        <source>清洁单相流体</source>
        <translation>clean single-phase fluid</translation>
    </message>
    <message>
        <source>其他液体</source>
        <translation>other liquid</translation>
    </message>
    <message>
        <source>饱和蒸汽、气体或两相流体</source>
        <translation>saturated vapour, gas or two-phase fluid</translation>
    </message>
    <message>
        <source>没有防冲板</source>
        <translation>No impingement plate</translation>
    </message>
    <message>
        <source>%1而没有</source>
        <translation>%1, but there is none</translation>
    </message>
    <message>
        <source>%1，没有防冲板</source>
        <translation>%1; there is none</translation>
    </message>
    <message>
        <source>管孔离防冲板均不小于 %1</source>
        <translation>every hole at least %1 from the plate</translation>
    </message>
    <message>
        <source>%1 个管孔离防冲板不足 %2</source>
        <translation>%1 holes closer than %2 to the plate</translation>
    </message>
    <message>
        <source>%1，%2，%3，%4</source>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>没有分程通道</source>
        <translation>No pass partition lanes</translation>
    </message>
    <message>
        <source>分程通道两侧管孔中心距均不小于 %1</source>
        <translation>Every pass partition lane at least %1 between the hole centres either side</translation>
    </message>
    <message>
        <source>限定圆</source>
        <translation>Outer tube limit</translation>
    </message>
    <message>
        <source>管心距</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>最小管心距</source>
        <translation>Minimum pitch</translation>
    </message>
    <message>
        <source>分程通道</source>
        <translation>Pass partition lanes</translation>
    </message>
    <message>
        <source>分程隔板</source>
        <translation>Pass partition plates</translation>
    </message>
    <message>
        <source>U形管弯管</source>
        <translation>U-bends</translation>
    </message>
    <message>
        <source>拉杆</source>
        <translation>Tie rods</translation>
    </message>
    <message>
        <source>防冲板</source>
        <translation>Impingement plate</translation>
    </message>
    <message>
        <source>挡管</source>
        <translation>Dummy tubes</translation>
    </message>
    <message>
        <source>折流板支承</source>
        <translation>Baffle supports</translation>
    </message>
    <message>
        <source>所有管孔在%1内</source>
        <translation>All holes within %1</translation>
    </message>
    <message>
        <source>所有管孔和挡管在%1内</source>
        <translation>All holes and dummy tubes within %1</translation>
    </message>
    <message>
        <source>没有分程隔板</source>
        <translation>No pass partition plates</translation>
    </message>
    <message>
        <source>分程隔板与管孔的距离均不小于 %1</source>
        <translation>Every hole at least %1 from the pass partition plates</translation>
    </message>
    <message>
        <source>，只布置了 %1 根（要求 %2 根）</source>
        <translation>; only %1 placed (%2 asked)</translation>
    </message>
    <message>
        <source>没有拉杆%1</source>
        <translation>No tie rods%1</translation>
    </message>
    <message>
        <source>%1，GB 151 无此壳径的拉杆数%2</source>
        <translation>%1; GB 151 gives no tie rod number for this shell diameter%2</translation>
    </message>
    <message>
        <source>%1，细于 %2%3</source>
        <translation>%1, thinner than %2%3</translation>
    </message>
    <message>
        <source>%1，不少于 %2%3</source>
        <translation>%1, not fewer than %2%3</translation>
    </message>
    <message>
        <source>%1，少于 %2%3</source>
        <translation>%1, fewer than %2%3</translation>
    </message>
    <message>
        <source>直管束，没有弯管</source>
        <translation>Straight tubes, no U-bends</translation>
    </message>
    <message>
        <source>校核未通过 %1 (%2): %3</source>
        <translation>Check failed %1 (%2): %3</translation>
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
    <message>
        <source>挡管 %1 根，均在顺错流的通道内、折流板缺口之间，与管孔的最小间距 %2，不小于 %3</source>
        <translation>%1 dummy tubes, all in lanes along the cross-flow between the baffle cuts; least ligament to the holes %2, not less than %3</translation>
    </message>
    <message>
        <source>挡管 %1 根，其中 %2 根不在顺错流的通道内、进了折流板缺口或防冲区，或与管孔间距小于 %3 (最小 %4)</source>
        <translation>%1 dummy tubes, %2 of them off the lanes along the cross-flow, in a baffle cut or the impingement zone, or with a ligament to a hole below %3 (least %4)</translation>
    </message>
    <message>
        <source>防冲板边长 %1 小于接管外径 + %2 = %3</source>
        <translation>Impingement plate side %1 less than nozzle OD + %2 = %3</translation>
    </message>
    <message>
        <source>防冲板边长 %1 不小于接管外径 + %2 = %3</source>
        <translation>Impingement plate side %1 not less than nozzle OD + %2 = %3</translation>
    </message>
    <message>
        <source>外表面距壳体内壁 %1 小于接管外径的 %2 倍 = %3</source>
        <translation>distance from the shell %1 less than %2 × nozzle OD = %3</translation>
    </message>
    <message>
        <source>外表面距壳体内壁 %1 不小于接管外径的 %2 倍 = %3</source>
        <translation>distance from the shell %1 not less than %2 × nozzle OD = %3</translation>
    </message>
    <message>
        <source>逸流面积 %1 小于接管截面积 %2</source>
        <translation>escape area %1 less than the nozzle area %2</translation>
    </message>
    <message>
        <source>逸流面积 %1 不小于接管截面积 %2</source>
        <translation>escape area %1 not less than the nozzle area %2</translation>
    </message>
    <message>
        <source>（未给接管外径，按内径 %1 计）</source>
        <translation> (no nozzle OD given: the bore %1 taken)</translation>
    </message>
    <message>
        <source>%1 条分程通道两侧管孔中心距小于 %2，最小 %3</source>
        <translation>%1 pass partition lanes less than %2 between the hole centres either side, least %3</translation>
    </message>
    <message>
        <source>限定圆 (半径 %1)</source>
        <translation>the outer tube limit (radius %1)</translation>
    </message>
    <message>
        <source>%1 个管孔超出%2，最多超出 %3</source>
        <translation>%1 holes beyond %2, by up to %3</translation>
    </message>
    <message>
        <source>%1 根挡管超出%2，最多超出 %3</source>
        <translation>%1 dummy tubes beyond %2, by up to %3</translation>
    </message>
    <message>
        <source>%1 个管孔、%2 根挡管超出%3，最多超出 %4</source>
        <translation>%1 holes and %2 dummy tubes beyond %3, by up to %4</translation>
    </message>
    <message>
        <source>管心距 %1 小于最小管心距 %2 (GB 151 %3, d0 + %6 = %4%5)</source>
        <translation>Pitch %1 less than the minimum pitch %2 (GB 151 %3, d0 + %6 = %4%5)</translation>
    </message>
    <message>
        <source>管心距 %1 不小于最小管心距 %2 (GB 151 %3, d0 + %6 = %4%5)</source>
        <translation>Pitch %1 not less than the minimum pitch %2 (GB 151 %3, d0 + %6 = %4%5)</translation>
    </message>
    <message>
        <source>, 机械清洗 d0 + %1 = %2</source>
        <translation>, mechanical cleaning d0 + %1 = %2</translation>
    </message>
    <message>
        <source>，管间距 %1 小于机械清洗所需的 %2</source>
        <translation>; ligament %1 less than the %2 mechanical cleaning needs</translation>
    </message>
    <message>
        <source>，管间距 %1 不小于机械清洗所需的 %2</source>
        <translation>; ligament %1 not less than the %2 mechanical cleaning needs</translation>
    </message>
    <message>
        <source>，三角形排列没有直通的清洗通道，不能机械清洗管外（需正方形排列、管间距不小于 %1）</source>
        <translation>; a triangular pitch has no straight cleaning lanes, so the tubes cannot be cleaned mechanically outside (this needs a square pitch with a ligament of at least %1)</translation>
    </message>
    <message>
        <source>管孔中心距均不小于管心距 %1</source>
        <translation>Every hole centre at least the pitch %1 from the next</translation>
    </message>
    <message>
        <source>%1 对管孔中心距小于管心距 %2，最小 %3</source>
        <translation>%1 pairs of holes closer than the pitch %2, least %3</translation>
    </message>
    <message>
        <source>%1 个管孔离分程隔板不足 %2，最小 %3</source>
        <translation>%1 holes closer than %2 to a pass partition plate, least %3</translation>
    </message>
    <message>
        <source>管心距 %1 不小于 TEMA 最小管心距 %2（%3）</source>
        <translation>Pitch %1 is not below TEMA&apos;s minimum pitch %2 (%3)</translation>
    </message>
    <message>
        <source>管心距 %1 小于 TEMA 最小管心距 %2（%3）</source>
        <translation>Pitch %1 is below TEMA&apos;s minimum pitch %2 (%3)</translation>
    </message>
    <message>
        <source>RCB-7.22：%1·d0 = %2；d0 + %4 = %3</source>
        <translation>RCB-7.22: %1·d0 = %2; d0 + %4 = %3</translation>
    </message>
    <message>
        <source>RCB-7.22：%1·d0 = %2，机械清洗 d0 + %3 = %4；d0 + %6 = %5</source>
        <translation>RCB-7.22: %1·d0 = %2, mechanical cleaning d0 + %3 = %4; d0 + %6 = %5</translation>
    </message>
    <message>
        <source>清洗通道（管间距）%1 不小于 TEMA 的 %2</source>
        <translation>cleaning lane (ligament) %1 is not below TEMA&apos;s %2</translation>
    </message>
    <message>
        <source>清洗通道（管间距）%1 小于 TEMA 的 %2</source>
        <translation>cleaning lane (ligament) %1 is below TEMA&apos;s %2</translation>
    </message>
    <message>
        <source>三角形排列没有直通的清洗通道，TEMA 要求机械清洗的管束用正方形排列、清洗通道不小于 %1</source>
        <translation>a triangular pitch has no straight cleaning lanes; TEMA asks a bundle cleaned mechanically for a square pitch with lanes of at least %1</translation>
    </message>
    <message>
        <source>分程通道两侧管孔中心距均不小于 %1（d0 + 2·bs = %2；TEMA 无此规定，按惯例 Pt + %3 = %4）</source>
        <translation>Every pass-partition lane is at least %1 between centres (d0 + 2·bs = %2; TEMA has no rule, practice Pt + %3 = %4)</translation>
    </message>
    <message>
        <source>%5 条分程通道两侧管孔中心距小于 %1（d0 + 2·bs = %2；TEMA 无此规定，按惯例 Pt + %3 = %4），最小 %6</source>
        <translation>%5 pass-partition lanes are narrower than %1 between centres (d0 + 2·bs = %2; TEMA has no rule, practice Pt + %3 = %4), the narrowest %6</translation>
    </message>
    <message>
        <source>管孔中心离水平中线均不小于最小弯管半径 R = %1（TEMA 无此规定，按惯例 %2·d0，d0 = %3）</source>
        <translation>Every hole centre is at least the smallest bend radius R = %1 from the horizontal centre line (TEMA has no rule, practice %2·d0, d0 = %3)</translation>
    </message>
    <message>
        <source>%4 个管孔中心离水平中线小于最小弯管半径 R = %1（TEMA 无此规定，按惯例 %2·d0，d0 = %3），最小 %5</source>
        <translation>%4 hole centres are closer than the smallest bend radius R = %1 to the horizontal centre line (TEMA has no rule, practice %2·d0, d0 = %3), the closest %5</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2，不少于 TEMA RCB-4.71 的 %3 根 ⌀%4（名义壳径 %5 in）</source>
        <translation>%1 tie rods ⌀%2, not fewer than TEMA RCB-4.71&apos;s %3 rods ⌀%4 (nominal shell %5 in)</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2，少于 TEMA RCB-4.71 的 %3 根 ⌀%4（名义壳径 %5 in）</source>
        <translation>%1 tie rods ⌀%2, fewer than TEMA RCB-4.71&apos;s %3 rods ⌀%4 (nominal shell %5 in)</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2，细于 TEMA RCB-4.71 的 %3 根 ⌀%4（名义壳径 %5 in）</source>
        <translation>%1 tie rods ⌀%2, thinner than TEMA RCB-4.71&apos;s %3 rods ⌀%4 (nominal shell %5 in)</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2，TEMA RCB-4.71 无名义壳径 %3 in 的拉杆数</source>
        <translation>%1 tie rods ⌀%2; TEMA RCB-4.71 gives no number for a nominal shell of %3 in</translation>
    </message>
    <message>
        <source>拉杆 %1 根 ⌀%2</source>
        <translation>%1 tie rods ⌀%2</translation>
    </message>
    <message>
        <source>GB 151 的 %1 根 ⌀%2</source>
        <translation>GB 151&apos;s %1 × ⌀%2</translation>
    </message>
    <message>
        <source>管孔中心离水平中线均不小于 GB 151 最小弯管半径 R = %1 (d0 = %2)</source>
        <translation>Every hole centre at least GB 151&apos;s minimum bend radius R = %1 (d0 = %2) from the horizontal centre line</translation>
    </message>
    <message>
        <source>%1 个管孔中心离水平中线小于 GB 151 最小弯管半径 R = %2 (d0 = %3)，最小 %4</source>
        <translation>%1 hole centres closer to the horizontal centre line than GB 151&apos;s minimum bend radius R = %2 (d0 = %3), least %4</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>应为对象</source>
        <translation>should be an object</translation>
    </message>
    <message>
        <source>缺少此项</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>应为文字</source>
        <translation>should be a text</translation>
    </message>
    <message>
        <source>应为数</source>
        <translation>should be a number</translation>
    </message>
    <message>
        <source>应不小于 0</source>
        <translation>should not be below 0</translation>
    </message>
    <message>
        <source>应为 true 或 false</source>
        <translation>should be true or false</translation>
    </message>
    <message>
        <source>应为非空数组</source>
        <translation>should be an array that is not empty</translation>
    </message>
    <message>
        <source>应为数组</source>
        <translation>should be an array</translation>
    </message>
    <message>
        <source>未知的项</source>
        <translation>is not a known key</translation>
    </message>
    <message>
        <source>应大于 0</source>
        <translation>should be above 0</translation>
    </message>
    <message>
        <source>应为 1 至 1000000 的整数</source>
        <translation>should be a whole number from 1 to 1000000</translation>
    </message>
    <message>
        <source>应大于前一项</source>
        <translation>should be above the item before it</translation>
    </message>
    <message>
        <source>与前一区间重叠</source>
        <translation>overlaps the band before it</translation>
    </message>
    <message>
        <source>应大于 1</source>
        <translation>should be above 1</translation>
    </message>
    <message>
        <source>管心距应大于管外径</source>
        <translation>the pitch should be above the tube&apos;s outside diameter</translation>
    </message>
    <message>
        <source>弯管半径应大于管外径的一半</source>
        <translation>the bend radius should be above half the tube&apos;s outside diameter</translation>
    </message>
    <message>
        <source>应为正整数</source>
        <translation>should be a positive whole number</translation>
    </message>
    <message>
        <source>应为整数</source>
        <translation>should be a whole number</translation>
    </message>
    <message>
        <source>无法读取的值</source>
        <translation>a value that cannot be read</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>文件超过 1 MiB</source>
        <translation>the file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>表为空</source>
        <translation>a table is empty</translation>
    </message>
    <message>
        <source>不是英制管数据文件</source>
        <translation>is not an inch-tube data file</translation>
    </message>
    <message>
        <source>应不小于 %1</source>
        <translation>should not be below %1</translation>
    </message>
    <message>
        <source>项数应与 %1 相同</source>
        <translation>should have as many items as %1</translation>
    </message>
    <message>
        <source>减去 %2 后应大于 %1</source>
        <translation>less %2, should be above %1</translation>
    </message>
    <message>
        <source>应在 %1 与 %2 之间</source>
        <translation>should be between %1 and %2</translation>
    </message>
    <message>
        <source>应为 &quot;%1&quot;</source>
        <translation>should be &quot;%1&quot;</translation>
    </message>
    <message>
        <source>版本 %1 比本程序能读的版本 %2 新</source>
        <translation>version %1 is newer than version %2, the newest this program reads</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列：</source>
        <translation>line %1, column %2: </translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>标准数据文件 %1 有误：%2</source>
        <translation>The standard data file %1 is faulty: %2</translation>
    </message>
    <message>
        <source>(内置) data/inch_tubes.json</source>
        <translation>(built in) data/inch_tubes.json</translation>
    </message>
    <message>
        <source>(内置) data/gb151.json</source>
        <translation>(built in) data/gb151.json</translation>
    </message>
    <message>
        <source>(内置) data/tema.json</source>
        <translation>(built in) data/tema.json</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>管板布管图</source>
        <translation>Tube sheet layout</translation>
    </message>
    <message>
        <source>共 1 张 第 1 张</source>
        <translation>Sheet 1 of 1</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>无法打开设计文件 &quot;%1&quot;：%2</source>
        <translation>Cannot open the design file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法打开设计文件 &quot;%1&quot;：第 %2 行第 %3 列：%4</source>
        <translation>Cannot open the design file &quot;%1&quot;: line %2, column %3: %4</translation>
    </message>
    <message>
        <source>无法保存设计文件 &quot;%1&quot;：%2</source>
        <translation>Cannot save the design file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>由较新的 Ruvo 保存（格式版本 %1），本程序只读到版本 %2</source>
        <translation>saved by a newer Ruvo (format version %1); this program reads up to version %2</translation>
    </message>
    <message>
        <source>输入含有非 UTF-8 文字，无法写成设计文件</source>
        <translation>the inputs hold text that is not UTF-8 and cannot be written to a design file</translation>
    </message>
    <message>
        <source>不是 Ruvo 设计文件</source>
        <translation>not a Ruvo design file</translation>
    </message>
    <message>
        <source>没有有效的格式版本</source>
        <translation>no valid format version</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>文件超过 16 MiB，不是设计文件</source>
        <translation>larger than 16 MiB: not a design file</translation>
    </message>
    <message>
        <source>%1 不是有限的数</source>
        <translation>%1 is not a finite number</translation>
    </message>
    <message>
        <source>%1 应为对象</source>
        <translation>%1 should be an object</translation>
    </message>
    <message>
        <source>文件内容不是 JSON 对象</source>
        <translation>the file is not a JSON object</translation>
    </message>
    <message>
        <source>%1 超出整数范围</source>
        <translation>%1 is beyond the range of whole numbers</translation>
    </message>
    <message>
        <source>未知的键 %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>%1 属于格式版本 %2，而文件是版本 %3</source>
        <translation>%1 belongs to format version %2, but the file is version %3</translation>
    </message>
    <message>
        <source>%1 应为文字</source>
        <translation>%1 should be a text</translation>
    </message>
    <message>
        <source>%1 应为整数</source>
        <translation>%1 should be a whole number</translation>
    </message>
    <message>
        <source>%1 应为 true 或 false</source>
        <translation>%1 should be true or false</translation>
    </message>
    <message>
        <source>%1 应为数</source>
        <translation>%1 should be a number</translation>
    </message>
    <message>
        <source>%1 应为一个字符</source>
        <translation>%1 should be one character</translation>
    </message>
    <message>
        <source>%1 应为“rows”或“serpentine”</source>
        <translation>%1 should be &quot;rows&quot; or &quot;serpentine&quot;</translation>
    </message>
    <message>
        <source>%1 应为“centre”“lower-left”或“upper-left”</source>
        <translation>%1 should be &quot;centre&quot;, &quot;lower-left&quot; or &quot;upper-left&quot;</translation>
    </message>
    <message>
        <source>%1 应为“clean”“liquid”或“two-phase”</source>
        <translation>%1 should be &quot;clean&quot;, &quot;liquid&quot; or &quot;two-phase&quot;</translation>
    </message>
    <message>
        <source>%1 应为“tube”“tie-rod”“plugged”或“removed”</source>
        <translation>%1 should be &quot;tube&quot;, &quot;tie-rod&quot;, &quot;plugged&quot; or &quot;removed&quot;</translation>
    </message>
    <message>
        <source>%1 应为“top”或“bottom”</source>
        <translation>%1 should be &quot;top&quot; or &quot;bottom&quot;</translation>
    </message>
    <message>
        <source>%1 应为“horizontal”或“vertical”</source>
        <translation>%1 should be &quot;horizontal&quot; or &quot;vertical&quot;</translation>
    </message>
    <message>
        <source>%1 应为列表</source>
        <translation>%1 should be a list</translation>
    </message>
    <message>
        <source>%1 应为“mm”或“in”</source>
        <translation>%1 should be &quot;mm&quot; or &quot;in&quot;</translation>
    </message>
    <message>
        <source>%1 应为“gb151”或“tema”</source>
        <translation>%1 must be “gb151” or “tema”</translation>
    </message>
</context>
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
</context>
<context>
    <name>Json</name>
    <message>
        <source>嵌套过深</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>键 %1 出现了两次</source>
        <translation>key %1 given twice</translation>
    </message>
    <message>
        <source>文件不完整</source>
        <translation>the file is incomplete</translation>
    </message>
    <message>
        <source>不是有效的 JSON</source>
        <translation>not valid JSON</translation>
    </message>
    <message>
        <source>数超出范围</source>
        <translation>a number out of range</translation>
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
    <message>
        <source>分程隔板槽（宽 %1 mm）会穿过 %2 个管孔，第一个在 (%3, %4)：请加宽分程隔板处的通道，或不开槽（--no-grooves）</source>
        <translation>A pass-partition groove (%1 mm wide) would cut through %2 holes, the first at (%3, %4): widen the partition lanes, or leave the grooves out (--no-grooves)</translation>
    </message>
    <message>
        <source>管板厚度 %1 mm 必须大于分程隔板槽深度 %2 mm</source>
        <translation>The tube sheet&apos;s thickness of %1 mm must exceed the groove depth of %2 mm</translation>
    </message>
    <message>
        <source>管板厚度 %1 mm 必须大于分程隔板槽深度 %2 mm 与拉杆螺纹孔深度 %3 mm 之和</source>
        <translation>The tube sheet&apos;s thickness of %1 mm must exceed the groove depth of %2 mm plus the tie rods&apos; thread depth of %3 mm</translation>
    </message>
    <message>
        <source>GB 151 数据没有壳径 %1 mm 的分程隔板槽尺寸：请补上数据，或不开槽（--no-grooves）</source>
        <translation>The GB 151 data has no partition-groove size for a shell of %1 mm: add it to the data, or leave the grooves out (--no-grooves)</translation>
    </message>
    <message>
        <source>换热管壁厚 %1 mm 必须大于 0 且小于外径 %2 mm 的一半</source>
        <translation>The tube wall of %1 mm must be greater than 0 and less than half the outside diameter of %2 mm</translation>
    </message>
    <message>
        <source>GB 151 数据文件 %1 有误：</source>
        <translation>The GB 151 data file %1 is faulty: </translation>
    </message>
    <message>
        <source>找不到 GB 151 数据文件 %1</source>
        <translation>The GB 151 data file %1 cannot be found</translation>
    </message>
    <message>
        <source>无法读取 GB 151 数据文件 %1</source>
        <translation>The GB 151 data file %1 cannot be read</translation>
    </message>
    <message>
        <source>RUVO_DATA_DIR 所指的 %1 不是文件夹</source>
        <translation>RUVO_DATA_DIR names %1, which is not a folder</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>限定园直径:%1</source>
        <translation>Outer tube limit diameter: %1</translation>
    </message>
    <message>
        <source>限定园直径:%1 (精确)</source>
        <translation>Outer tube limit diameter: %1 (exact)</translation>
    </message>
    <message>
        <source>布管方式:%1</source>
        <translation>Tube pattern: %1</translation>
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
        <translation>Tubes in the centre row: %1</translation>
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
        <source>,转角30°</source>
        <translation>, rotated 30°</translation>
    </message>
    <message>
        <source>,转角45°</source>
        <translation>, rotated 45°</translation>
    </message>
    <message>
        <source>,居中</source>
        <translation>, centred</translation>
    </message>
    <message>
        <source>,对中</source>
        <translation>, straddled</translation>
    </message>
    <message>
        <source>,列跨中</source>
        <translation>, columns shifted</translation>
    </message>
    <message>
        <source>拉杆数:%1</source>
        <translation>Tie rods: %1</translation>
    </message>
    <message>
        <source>堵管数:%1</source>
        <translation>Plugged tubes: %1</translation>
    </message>
    <message>
        <source>挡管数:%1</source>
        <translation>Dummy tubes: %1</translation>
    </message>
    <message>
        <source>各管程管数:%1 (偏差 %2)</source>
        <translation>Tubes per pass: %1 (deviation %2)</translation>
    </message>
    <message>
        <source>隔板:%1</source>
        <translation>Pass partition plates: %1</translation>
    </message>
    <message>
        <source>%1 处布管未留通道,未画出</source>
        <translation>%1 without a lane, not drawn</translation>
    </message>
    <message>
        <source>%1 处通道窄于 2bs,隔板居中</source>
        <translation>%1 in lanes narrower than 2bs, centred</translation>
    </message>
</context>
<context>
    <name>TubeSheet</name>
    <message>
        <source>没有顺着错流方向的分程通道 (折流板缺口竖直时为水平通道)：横穿错流的通道不放挡管</source>
        <translation>no pass partition lane along the cross-flow (a horizontal lane when the baffle cuts are vertical): lanes across the cross-flow take no dummy tubes</translation>
    </message>
    <message>
        <source>没有顺着错流方向的分程通道 (折流板缺口水平时为竖直通道)：横穿错流的通道不放挡管</source>
        <translation>no pass partition lane along the cross-flow (a vertical lane when the baffle cuts are horizontal): lanes across the cross-flow take no dummy tubes</translation>
    </message>
    <message>
        <source>%1 = %2 的分程通道放不下挡管：在折流板缺口之间、限定圆内、防冲板外，找不到与各管孔中心距不小于 d0 + %3 的位置</source>
        <translation>the pass partition lane at %1 = %2 takes no dummy tube: between the baffle cuts, inside the outer tube limit and clear of the impingement plate there is no position at least d0 + %3 from every hole centre</translation>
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
<context>
    <name>Usage</name>
    <message>
        <source>as typed; blank, &quot;[GB 151]&quot;, &quot;[默认]&quot; or 0 asks for the standard value
(default &quot;[GB 151]&quot;); a limit circle at the shell: --ss 0.001</source>
        <translation>as typed; blank, &quot;[GB 151]&quot; or 0 asks for the standard value
(default &quot;[GB 151]&quot;); a limit circle at the shell: --ss 0.001</translation>
    </message>
    <message>
        <source>a title block field: title (default 管板布管图), number, designer,
checker, date, sheet, company, standardizer, process, approver,
material, weight, stage (or 图名 图号 设计 审核 日期 张次 单位 标准化
工艺 批准 材料 重量 阶段标记)</source>
        <translation>a title block field: title, number, designer, checker, date,
sheet, company, standardizer, process, approver, material,
weight, stage (or their Chinese names)</translation>
    </message>
</context>
<context>
    <name>ValueRules</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>应为 0（按标准）或 %1 到 %2 的整数</source>
        <translation>should be 0 (the standard&apos;s) or a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>应为“.”或“,”</source>
        <translation>should be &quot;.&quot; or &quot;,&quot;</translation>
    </message>
    <message>
        <source>应为 0.001 到 1000000 之间的数（比例 1 : N 的 N）</source>
        <translation>should be a number from 0.001 to 1000000 (the N of the scale 1 : N)</translation>
    </message>
    <message>
        <source>应大于 0</source>
        <translation>should be greater than 0</translation>
    </message>
    <message>
        <source>应不小于接管内径 nozzle</source>
        <translation>should be at least the nozzle bore (nozzle)</translation>
    </message>
    <message>
        <source>应不小于 0</source>
        <translation>should be at least 0</translation>
    </message>
    <message>
        <source>应为 15 到 45 之间的数（壳内径的百分数）</source>
        <translation>should be a number from 15 to 45 (percent of the shell&apos;s inside diameter)</translation>
    </message>
    <message>
        <source>应为 0（未给出）或 10 到 100000 mm</source>
        <translation>should be 0 (not given) or 10 to 100000 mm</translation>
    </message>
    <message>
        <source>应为 1（I 级管束）或 2（II 级管束）</source>
        <translation>should be 1 (class I bundle) or 2 (class II bundle)</translation>
    </message>
    <message>
        <source>应大于 0（mm）</source>
        <translation>must be greater than 0 (mm)</translation>
    </message>
</context>
</TS>
