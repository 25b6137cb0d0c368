// Where the controls added beside the described window stand, in one table: the free space of the
// right panel (x from 752), below and beside the described controls, which never move, and the strip
// under the picture.
#pragma once

#include <QRect>
#include <QString>
#include <string_view>

namespace ruvo::app {

struct AddedControlPlace {
  const char* name;  // the control's objectName()
  QRect geometry;    // in the window, pixels
};

// Top to bottom. The described controls they sit among: the shift buttons (y 318), 排管 (823, 357,
// 75 x 25), the export row (y 393 to 418), 关闭 (820, 497, 75 x 25).
inline constexpr AddedControlPlace kAddedControls[] = {
    {"cbUTube", {968, 52, 54, 17}},                 // right of the head type's selector
    {"edBendRadius", {968, 76, 52, 20}},            // right of the shell diameter's box
    // The unit of a length box, between its caption and the box (right of it where the caption is long).
    {"lbDsUnit", {846, 80, 24, 12}},
    {"lbd0Unit", {846, 109, 24, 12}},
    {"cbInchTube", {968, 105, 54, 20}},             // right of d0's box: an inch tube fills it
    {"lbPtUnit", {846, 136, 24, 12}},
    {"lbssUnit", {986, 188, 30, 12}},               // right of the box of the clearance used
    {"lbbsUnit", {987, 210, 30, 12}},
    {"cbShiftColumns", {968, 293, 56, 17}},         // right of the axis selector, to the window's edge
    {"partitionOffsetLabel", {876, 342, 110, 13}},  // under the shift buttons
    {"lbInputChanged", {903, 356, 117, 28}},        // right of 排管
    {"passBalance", {772, 424, 240, 68}},           // between the export row and 关闭
    {"btView", {772, 530, 50, 22}},                 // below 关闭
    {"btOutput", {826, 530, 56, 22}},
    {"btUnits", {886, 530, 52, 22}},                // 单位: mm or in
    {"btLanguage", {942, 530, 74, 22}},             // the window's language
    {"btCompare", {772, 560, 78, 24}},              // the design aids
    {"btTable", {854, 560, 78, 24}},
    {"btSize", {936, 560, 80, 24}},
    {"lbOutputNotice", {772, 592, 240, 18}},        // the save or copy notice, under the design aids
    {"btOpen", {772, 616, 58, 24}},                 // the design file
    {"btSave", {834, 616, 58, 24}},
    {"btSaveAs", {896, 616, 64, 24}},
    {"btRecent", {964, 616, 52, 24}},
    {"lbTubeLength", {772, 651, 96, 14}},           // the tube length and the area it gives
    {"edTubeLength", {874, 648, 90, 20}},
    {"areaLabel", {772, 674, 240, 14}},
    // Under the 740 x 688 picture, across its width.
    {"checksBlock", {8, 696, 728, 70}},
};

// The place of the added control `name`; an empty rectangle for a name not in the table.
inline QRect AddedControlRect(std::string_view name) {
  for (const AddedControlPlace& place : kAddedControls) {
    if (name == place.name) return place.geometry;
  }
  return {};
}

}  // namespace ruvo::app
