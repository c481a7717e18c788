// SPDX-License-Identifier: MIT
#include "vantorel/ui/mainform_layout.h"

#include <array>

namespace vantorel::ui {

namespace {

using enum ControlKind;
using F = Field;

// The layout shows the field table's captions and initial texts.
constexpr std::string_view Caption(Field field) {
    // Evaluated while the constexpr tables below are built, so a caption changed in the field
    // table changes here with it.
    return CaptionOf(field);
}
// Fills the StepBox rows. Spin further down takes the same InitialText for the spinner, so a box
// and its spinner start from one value as long as both name the same field.
constexpr std::string_view Initial(Field field) {
    return Info(field).InitialText;
}

// clang-format off
constexpr std::array kFrames = {
    ControlRow{"attpoke", Frame, GroupCaption(FieldGroup::Attacker), {120,  120, 4215, 2415}},
    ControlRow{"Frame1",  Frame, GroupCaption(FieldGroup::Defender), {4560, 120, 4335, 2415}},
};

// Placed inside attpoke, so the numbers are left, top, width and height counted from that frame's
// corner and not the window's: Command1 ends at 3480 + 615 = 4095, within the frame's width of
// 4215. Each StepBox is followed by its Spinner, which lies over the right end of the box: List5
// runs from 2160 to 2895 and UpDown1 from 2640 to 2880. Moving one of the two means moving the
// other.
constexpr std::array kAttackingFrame = {
    ControlRow{"attpokecombo", ChooseList, "",                             {120,  240,  2055, 315}},
    ControlRow{"Label1",       Label,      Caption(F::Level),              {2280, 120,  495,  255}},
    ControlRow{"Text1",        TextBox,    "",                             {2280, 360,  375,  285}},
    ControlRow{"Command7",     Button,     "Max Stat",                     {2880, 240,  615,  495}},
    ControlRow{"Command1",     Button,     "Reset",                        {3480, 240,  615,  495}},
    ControlRow{"Label55",      Label,      Caption(F::CurrentHP),          {600,  720,  855,  255}},
    ControlRow{"Label4",       Label,      "Stats",                        {1560, 720,  375,  255}},
    ControlRow{"Label2",       Label,      Caption(F::HP),                 {240,  960,  495,  255}},
    ControlRow{"Text23",       TextBox,    "",                             {720,  960,  375,  255}},
    ControlRow{"Text2",        TextBox,    "",                             {1560, 960,  375,  255}},
    ControlRow{"Label11",      Label,      Caption(F::AttackStage),        {2160, 1080, 975,  375}},
    ControlRow{"Label12",      Label,      Caption(F::SpecialAttackStage), {3000, 1080, 1095, 375}},
    ControlRow{"Label3",       Label,      Caption(F::Attack),             {240,  1320, 495,  255}},
    ControlRow{"Text3",        TextBox,    "",                             {1560, 1320, 375,  255}},
    ControlRow{"List5",        StepBox,    Initial(F::AttackStage),        {2160, 1560, 735,  285}},
    ControlRow{"UpDown1",      Spinner,    "",                             {2640, 1560, 240,  255}},
    ControlRow{"List6",        StepBox,    Initial(F::SpecialAttackStage), {3000, 1560, 735,  285}},
    ControlRow{"UpDown2",      Spinner,    "",                             {3480, 1560, 240,  255}},
    ControlRow{"Label5",       Label,      Caption(F::SpecialAttack),      {240,  1680, 1215, 255}},
    ControlRow{"Text5",        TextBox,    "",                             {1560, 1680, 375,  255}},
    ControlRow{"Label14",      Label,      Caption(F::SpecialRBY),         {240,  2040, 1095, 255}},
    ControlRow{"Text12",       TextBox,    "",                             {1560, 2040, 375,  255}},
};

// Uses the same positions as the attacking frame, counted from Frame1, so a control moved in one
// table has to move in the other to keep the frames alike. It has two rows fewer, because only the
// attacker has a current HP entry, Label55 and Text23. The names follow no pattern between the
// sides: Text25 stands here where Text3 stands there.
constexpr std::array kDefendingFrame = {
    ControlRow{"Combo7",   ChooseList, "",                              {120,  240,  2055, 315}},
    ControlRow{"Label25",  Label,      Caption(F::EnemyLevel),          {2280, 120,  495,  255}},
    ControlRow{"Text28",   TextBox,    "",                              {2280, 360,  375,  285}},
    ControlRow{"Command8", Button,     "Max Stat",                      {2880, 240,  615,  495}},
    ControlRow{"Command2", Button,     "Reset",                         {3480, 240,  615,  495}},
    ControlRow{"Label6",   Label,      "Stats",                         {1560, 720,  375,  255}},
    ControlRow{"Label17",  Label,      Caption(F::EnemyHP),             {240,  960,  495,  255}},
    ControlRow{"Text30",   TextBox,    "",                              {1560, 960,  375,  255}},
    ControlRow{"Label21",  Label,      Caption(F::DefenseStage),        {2160, 1080, 735,  375}},
    ControlRow{"Label22",  Label,      Caption(F::SpecialDefenseStage), {3000, 1080, 1215, 375}},
    ControlRow{"Label16",  Label,      Caption(F::Defense),             {240,  1320, 735,  255}},
    ControlRow{"Text25",   TextBox,    "",                              {1560, 1320, 375,  255}},
    ControlRow{"List7",    StepBox,    Initial(F::DefenseStage),        {2160, 1560, 735,  285}},
    ControlRow{"UpDown3",  Spinner,    "",                              {2640, 1560, 240,  255}},
    ControlRow{"List8",    StepBox,    Initial(F::SpecialDefenseStage), {3000, 1560, 735,  285}},
    ControlRow{"UpDown4",  Spinner,    "",                              {3480, 1560, 240,  255}},
    ControlRow{"Label18",  Label,      Caption(F::SpecialDefense),      {240,  1680, 1335, 255}},
    ControlRow{"Text24",   TextBox,    "",                              {1560, 1680, 375,  255}},
    ControlRow{"Label36",  Label,      Caption(F::EnemySpecialRBY),     {240,  2040, 1095, 255}},
    ControlRow{"Text21",   TextBox,    "",                              {1560, 2040, 375,  255}},
};

// These rows stand in the window itself, so they begin at 2640, below the two frames, which end at
// 120 + 2415 = 2535. Frame6 is only the empty container here; its two options come from
// kModeFrame.
constexpr std::array kBattleConditions = {
    ControlRow{"Label13",  Label,      "Attacks Being Used",         {120,  2640, 1575, 255}},
    ControlRow{"attcomb",  ChooseList, "",                           {120,  2880, 2055, 315}},
    ControlRow{"Combo4",   ChooseList, "",                           {120,  3240, 2055, 315}},
    ControlRow{"Label19",  Label,      Caption(F::Happiness),        {2400, 2640, 855,  255}},
    ControlRow{"Text27",   TextBox,    "",                           {2400, 2880, 375,  285}},
    ControlRow{"Label42",  Label,      Caption(F::RageBuilds),       {2400, 3240, 1335, 255}},
    ControlRow{"Text22",   TextBox,    "",                           {2400, 3480, 375,  285}},
    ControlRow{"Check1",   CheckBox,   Caption(F::Burned),           {2400, 3960, 1455, 195}},
    ControlRow{"Check8",   CheckBox,   Caption(F::DefCurl),          {2400, 4200, 1935, 195}},
    ControlRow{"Check4",   CheckBox,   Caption(F::DittoMetalPowder), {2400, 4440, 1815, 195}},
    ControlRow{"Check5",   CheckBox,   Caption(F::Reflect),          {2400, 4680, 855,  195}},
    ControlRow{"Check6",   CheckBox,   Caption(F::LightScreen),      {2400, 4920, 1215, 195}},
    ControlRow{"Check7",   CheckBox,   Caption(F::BadgeEffect),      {2400, 5160, 1335, 195}},
    ControlRow{"Label56",  Label,      Caption(F::Repeat),           {4560, 2640, 1815, 255}},
    ControlRow{"List1",    StepBox,    Initial(F::Repeat),           {4560, 2880, 735,  285}},
    ControlRow{"UpDown5",  Spinner,    "",                           {5040, 2880, 240,  255}},
    ControlRow{"Label37",  Label,      Caption(F::Magnitude),        {4560, 3240, 1455, 255}},
    ControlRow{"List2",    StepBox,    Initial(F::Magnitude),        {4560, 3480, 735,  285}},
    ControlRow{"UpDown6",  Spinner,    "",                           {5040, 3480, 240,  255}},
    ControlRow{"Label28",  Label,      Caption(F::Turn),             {4560, 3840, 1455, 255}},
    ControlRow{"List4",    StepBox,    Initial(F::Turn),             {4560, 4080, 735,  285}},
    ControlRow{"UpDown7",  Spinner,    "",                           {5040, 4080, 240,  255}},
    ControlRow{"Label32",  Label,      Caption(F::Item),             {6720, 2760, 1935, 255}},
    ControlRow{"Combo2",   ChooseList, "",                           {6720, 3000, 2055, 315}},
    ControlRow{"Label33",  Label,      Caption(F::Weather),          {6720, 3480, 1215, 255}},
    ControlRow{"Combo3",   ChooseList, "",                           {6720, 3720, 2055, 315}},
    ControlRow{"Frame6",   Frame,      "",                           {6720, 4080, 1935, 1095}},
    ControlRow{"Command5", Button,     "Calculate Damage",           {6840, 5400, 1815, 495}},
    ControlRow{"Command6", Button,     "Reset",                      {7080, 6000, 1335, 375}},
    ControlRow{"Label38",  Label,      "",                           {240,  5520, 6135, 735}},
};

// Counted from the corner of Frame6, which is 1095 high: the second option ends at 720 + 195 =
// 915. CaptionOf gives one caption for the game mode field, so the first option takes it and the
// second has its text written out.
constexpr std::array kModeFrame = {
    ControlRow{"Option5_0", OptionButton, Caption(F::GameMode), {120, 240, 1695, 375}},
    ControlRow{"Option5_1", OptionButton, "Stadium 1 or 2",     {120, 720, 1575, 195}},
};

// The first member names the frame that a table's rows stand in; an empty name means the window. A
// frame's own row comes in an earlier table than its contents, as Frame6 in kBattleConditions
// before kModeFrame, so code that builds the controls from first to last finds the parent already
// made. Keep that order when adding a table.
constexpr std::array kLayout = {
    ControlTable{"",        kFrames},
    ControlTable{"attpoke", kAttackingFrame},
    ControlTable{"Frame1",  kDefendingFrame},
    ControlTable{"",        kBattleConditions},
    ControlTable{"Frame6",  kModeFrame},
};

// Lists the controls that take input; for a step box its spinner is named instead. The size is
// written out: a forty-first name would not compile, while a missing one would leave an empty name
// at the end, so change the number together with the list. Option5_1 comes after Command6 and not
// beside Option5_0.
constexpr std::array<std::string_view, 40> kTabOrder = {
    "attpokecombo", "Text1", "Command7", "Command1", "Text23", "Text2", "Text3", "Text5",
    "Text12", "Combo7", "Text28", "Command8", "Command2", "Text30", "Text25", "Text24",
    "Text21", "attcomb", "Combo4", "Text27", "Text22", "Check1", "Check8", "Check4",
    "Check5", "Check6", "Check7", "Combo2", "Combo3", "Option5_0", "Command5", "Command6",
    "Option5_1", "UpDown1", "UpDown2", "UpDown3", "UpDown4", "UpDown5", "UpDown6", "UpDown7",
};

// Derives a spinner's row from its field, so the range, the starting text and the box can't
// disagree with the field table. The object name found there has to be that of the StepBox under
// the spinner in the layout: for UpDown5 and F::Repeat that is List1.
constexpr SpinnerBinding Spin(std::string_view spinner, Field box) {
    const FieldInfo& info = Info(box);
    return {spinner, info.ObjectName, info.Low, info.High, info.InitialText, box};
}

// The pairs must match the layout, where UpDown1 lies on the box that shows
// Initial(F::AttackStage). A further spinner needs its StepBox and Spinner rows, a name in
// kTabOrder and a line here.
constexpr std::array kSpinners = {
    Spin("UpDown1", F::AttackStage),
    Spin("UpDown2", F::SpecialAttackStage),
    Spin("UpDown3", F::DefenseStage),
    Spin("UpDown4", F::SpecialDefenseStage),
    Spin("UpDown5", F::Repeat),
    Spin("UpDown6", F::Magnitude),
    Spin("UpDown7", F::Turn),
};
// clang-format on

}  // namespace

// The table has static storage, so the result stays valid for the whole run and needs no copy.
std::span<const ControlTable> MainformLayout() {
    return kLayout;
}

std::span<const std::string_view> MainformTabOrder() {
    return kTabOrder;
}

std::span<const SpinnerBinding> MainformSpinners() {
    return kSpinners;
}

}  // namespace vantorel::ui
