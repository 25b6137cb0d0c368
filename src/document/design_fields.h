// The fields of a design file, in the order they are written. Reading and writing walk this one list,
// so each field is named once, with its JSON key; its default is the member's initializer in Design.
//
// Adding a field (a hand edit, a component, a title-block text, ...):
//   1. give Design (design.h), or a part of it, the member with its default;
//   2. add one line below: `fields.Field("key", design.member);`
//      - scalars: std::string, int, bool, double (finite), char (a one-character text);
//      - a group of fields: `fields.Object("key", [&](auto& group) { group.Field(...); ... });`
//      - a list of records: `fields.List("key", design.items, [](auto& item, auto& record) {
//            item.Field("x", record.x); ... });` (each record starts from its default);
//      - a group that may be absent (a std::optional, null when absent): `fields.Optional("key",
//            design.member, [](auto& group, auto& value) { group.Field("x", value.x); ... });`;
//      - an optional whole number or number (null when absent), a hole kind, a nozzle side or fluid:
//        Field as for scalars;
//      - another type: an overload of Field in JsonFieldWriter and JsonFieldReader (json_fields.h);
//   3. raise kDesignVersion (design_file.h) and mark the key with it, `fields.Since(3).Field(...)`: an
//      older program then refuses the file as newer instead of refusing its unknown key, files of
//      earlier versions, which lack the key, read as the default, and an earlier version's file that
//      holds it is refused, naming the key;
//   4. a value with bounds (a count, a scale) gets its rule in value_rules.h, which ruvo-cli's option
//      for it applies too.
// A key the list does not name is refused when read, so nothing in a file is ever silently dropped.
#pragma once

namespace ruvo {

// `fields` is a JsonFieldWriter (with a const Design) or a JsonFieldReader (with a Design).
template <typename Fields, typename DesignType>
void DescribeDesign(Fields& fields, DesignType& design) {
  fields.Object("inputs", [&](auto& inputs) {
    inputs.Field("headType", design.inputs.headType);
    inputs.Field("Ds", design.inputs.Ds);
    inputs.Field("d0", design.inputs.d0);
    inputs.Field("Pt", design.inputs.Pt);
    inputs.Field("ss", design.inputs.ss);
    inputs.Field("bs", design.inputs.bs);
    inputs.Field("pass", design.inputs.pass);
    inputs.Field("pattern", design.inputs.pattern);
    inputs.Field("rotated", design.inputs.rotated);
    inputs.Field("centred", design.inputs.centred);
    inputs.Since(2).Field("exactLimit", design.inputs.exactLimit);
    inputs.Since(2).Field("shiftColumns", design.inputs.shiftColumns);
    inputs.Since(2).Field("tubeLength", design.inputs.tubeLength);
    inputs.Since(2).Field("uTube", design.inputs.uTube);
    inputs.Since(2).Field("bendRadius", design.inputs.bendRadius);
  });
  fields.Field("partitionOffset", design.inputs.partitionOffset);
  fields.Field("scriptScale", design.scriptScale);
  fields.Field("decimalSeparator", design.decimalSeparator);
  fields.Since(2).Object("drillingList", [&](auto& list) {
    list.Field("order", design.drillingList.path);
    list.Field("origin", design.drillingList.origin);
  });
  fields.Since(2).Object("titleBlock", [&](auto& block) {
    block.Field("title", design.titleBlock.title);
    block.Field("number", design.titleBlock.number);
    block.Field("designer", design.titleBlock.designer);
    block.Field("checker", design.titleBlock.checker);
    block.Field("date", design.titleBlock.date);
    block.Field("sheet", design.titleBlock.sheet);
    block.Field("company", design.titleBlock.company);
    block.Since(3).Field("standardizer", design.titleBlock.standardizer);
    block.Since(3).Field("process", design.titleBlock.process);
    block.Since(3).Field("approver", design.titleBlock.approver);
    block.Since(3).Field("material", design.titleBlock.material);
    block.Since(3).Field("weight", design.titleBlock.weight);
    block.Since(3).Field("stage", design.titleBlock.stage);
  });
  fields.Since(2).Object("tubeSheet", [&](auto& sheet) {
    auto& components = design.tubeSheet.components;
    // count and pitches 0: the standard's number and spacing.
    sheet.Optional("tieRods", components.tieRods, [](auto& rods, auto& request) { rods.Field("count", request.count); });
    sheet.Optional("dummyTubes", components.dummyTubes,
                   [](auto& dummies, auto& request) { dummies.Field("pitches", request.pitches); });
    sheet.Optional("impingement", components.impingement, [](auto& zone, auto& request) {
      zone.Field("nozzle", request.nozzle);
      zone.Field("side", request.side);
      zone.Since(3).Field("outsideDiameter", request.outsideDiameter);  // null: the bore's
    });
    sheet.Field("targetTubes", components.targetTubes);
    sheet.List("holes", design.tubeSheet.holes, [](auto& hole, auto& edit) {
      hole.Field("x", edit.x);
      hole.Field("y", edit.y);
      hole.Field("kind", edit.kind);
    });
    // cutPercent in % of Ds; spacing 0: not given. pairs 0: the standard's number.
    sheet.Since(3).Optional("baffles", components.baffles, [](auto& baffles, auto& request) {
      baffles.Field("cutPercent", request.cutPercent);
      baffles.Field("orientation", request.orientation);
      baffles.Field("spacing", request.spacing);
    });
    sheet.Since(3).Optional("sealingStrips", components.sealingStrips,
                            [](auto& strips, auto& request) { strips.Field("pairs", request.pairs); });
    // 1: class I (higher-grade cold-drawn tubes), 2: class II; sizes the tube holes.
    sheet.Since(3).Field("bundleClass", components.bundleClass);
    sheet.Since(3).Object("inlet", [&](auto& inlet) {
      inlet.Field("rhoV2", components.inlet.rhoV2);
      inlet.Field("fluid", components.inlet.fluid);
    });
    sheet.Since(3).Field("mechanicalCleaning", components.mechanicalCleaning);
  });
  // Written only when not mm (JsonFieldWriter's Field of a unit), with the version raised to 4.
  fields.Since(4).Field("units", design.units);
}

}  // namespace ruvo
