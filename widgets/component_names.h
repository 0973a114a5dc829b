// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The object names of the windows' components, defined once for the window
// that makes them (ui/) and the language texts that name them (lang/). The
// translation tables find components by these names, so each one is set,
// exactly as written here, when its component is made; lang_tests check that
// every name a language's texts give is one of kComponentNames.

#include <array>

namespace tarvenix::component_name {

inline constexpr char kMainWindow[] = "Form1";

// Banner strip.
inline constexpr char kBannerPanel[] = "Panel1";
inline constexpr char kBannerPicture[] = "Image1";
inline constexpr char kBannerTimer[] = "Timer1";

// Units and scale.
inline constexpr char kUnitPanel[] = "Panel3";
inline constexpr char kInputUnitGroup[] = "GroupBox1";
inline constexpr char kInputUnitLabel[] = "Label1";
inline constexpr char kInputUnitList[] = "ComboBox1";
inline constexpr char kOutputUnitGroup[] = "GroupBox3";
inline constexpr char kOutputUnitLabel[] = "Label2";
inline constexpr char kOutputUnitList[] = "ComboBox2";
inline constexpr char kScaleGroup[] = "GroupBox4";
inline constexpr char kScaleLabel[] = "Label3";
inline constexpr char kNumeratorField[] = "Edit1";
inline constexpr char kScaleSlash[] = "Label4";
inline constexpr char kDenominatorField[] = "Edit2";

// Toolbar, left to right.
inline constexpr char kToolBand[] = "CoolBar1";
inline constexpr char kToolBar[] = "ToolBar1";
inline constexpr char kNewValuesButton[] = "ToolButton5";
inline constexpr char kSeparatorAfterNewValues[] = "ToolButton8";
inline constexpr char kCalculateButton[] = "ToolButton1";
inline constexpr char kSeparatorAfterCalculate[] = "ToolButton7";
inline constexpr char kPrintButton[] = "ToolButton2";
inline constexpr char kSaveButton[] = "ToolButton4";
inline constexpr char kSeparatorBeforeClear[] = "ToolButton6";
inline constexpr char kClearButton[] = "ToolButton3";

// Values and notes.
inline constexpr char kValuesGroup[] = "GroupBox2";
inline constexpr char kInputList[] = "Memo1";
inline constexpr char kResultsList[] = "Memo2";
inline constexpr char kNotesGroup[] = "GroupBox5";
inline constexpr char kImperialNote[] = "Memo3";
inline constexpr char kHelpPanel[] = "Memo4";
inline constexpr char kStatusBar[] = "StatusBar1";

// Menu.
inline constexpr char kMenuBar[] = "MainMenu1";
inline constexpr char kOptionsMenu[] = "Opcje1";
inline constexpr char kNewValuesItem[] = "Nowewartoci1";
inline constexpr char kCalculateItem[] = "Przelicz1";
inline constexpr char kPrintItem[] = "Drukuj1";
inline constexpr char kSaveItem[] = "Zapiszdopliku1";
inline constexpr char kClearItem[] = "Wyczy1";
inline constexpr char kLanguageMenu[] = "Jzyk1";
// (The items of the language menu take their names from the Languages
// table, lang/languages.h, one in each language's row.)
inline constexpr char kAboutItem[] = "Oprogramie1";

inline constexpr char kSaveDialog[] = "SaveDialog1";

// Commands of the window that have keys but no menu entry.
inline constexpr char kCopyResultsCommand[] = "CopyResults";
inline constexpr char kCloseWindowCommand[] = "CloseWindow";

// The Scale menu; its named scales' entries are "ScaleItem1", ... in table
// order (ScaleItemName, lang/scale_menu_texts.h).
inline constexpr char kScaleMenu[] = "ScaleMenu";
inline constexpr char kReverseRatioItem[] = "ReverseRatio";
// Indexed by ScaleFamily.
inline constexpr std::array<const char*, 2> kScaleFamilyMenus = {"RailwayScales", "KitScales"};

// The Scale menu's Print scale rule… and Areas and weights… entries and the
// components of the dialogs they open.
inline constexpr char kScaleRuleItem[] = "ScaleRuleItem";
inline constexpr char kMeasuresItem[] = "MeasuresItem";
inline constexpr char kScaleRuleDialog[] = "ScaleRuleDialog";
inline constexpr char kRuleScaleField[] = "RuleScale";
inline constexpr char kRuleMarksList[] = "RuleMarks";
inline constexpr char kRuleLengthField[] = "RuleLength";
inline constexpr char kRulePreview[] = "RulePreview";
inline constexpr char kRuleProblem[] = "RuleProblem";
inline constexpr char kRuleNote[] = "RuleNote";
inline constexpr char kRulePrintButton[] = "RulePrint";
inline constexpr char kRulePdfButton[] = "RuleSavePdf";
inline constexpr char kRuleSvgButton[] = "RuleSaveSvg";
inline constexpr char kRuleSaveDialog[] = "RuleSaveDialog";
inline constexpr char kMeasuresDialog[] = "MeasuresDialog";
inline constexpr char kMeasureScale[] = "MeasureScale";
inline constexpr char kMeasureList[] = "MeasureKind";
inline constexpr char kMeasureValueField[] = "MeasureValue";
inline constexpr char kMeasureOutputList[] = "MeasureOutput";
inline constexpr char kMeasureToModel[] = "MeasureToModel";
inline constexpr char kMeasureToFullSize[] = "MeasureToFullSize";
inline constexpr char kMeasureAnswer[] = "MeasureAnswer";
inline constexpr char kMeasureHint[] = "MeasureHint";

// The Notation menu: Modeller notation and the Inch fractions submenu, whose
// fraction entries are "InchFraction2", ... "InchFraction256"
// (InchFractionItemName, lang/notation_texts.h).
inline constexpr char kNotationMenu[] = "NotationMenu";
inline constexpr char kModellerNotationItem[] = "ModellerNotation";
inline constexpr char kInchFractionsMenu[] = "InchFractions";
inline constexpr char kInchFractionOffItem[] = "InchFractionOff";

// The about box.
inline constexpr char kProgramIcon[] = "ProgramIcon";
inline constexpr char kCopyrightLink[] = "Copyright";

// Every name above (the language menu's items and the Scale menu's entries
// are named elsewhere).
inline constexpr std::array kComponentNames = {
    kMainWindow,
    kBannerPanel,
    kBannerPicture,
    kBannerTimer,
    kUnitPanel,
    kInputUnitGroup,
    kInputUnitLabel,
    kInputUnitList,
    kOutputUnitGroup,
    kOutputUnitLabel,
    kOutputUnitList,
    kScaleGroup,
    kScaleLabel,
    kNumeratorField,
    kScaleSlash,
    kDenominatorField,
    kToolBand,
    kToolBar,
    kNewValuesButton,
    kSeparatorAfterNewValues,
    kCalculateButton,
    kSeparatorAfterCalculate,
    kPrintButton,
    kSaveButton,
    kSeparatorBeforeClear,
    kClearButton,
    kValuesGroup,
    kInputList,
    kResultsList,
    kNotesGroup,
    kImperialNote,
    kHelpPanel,
    kStatusBar,
    kMenuBar,
    kOptionsMenu,
    kNewValuesItem,
    kCalculateItem,
    kPrintItem,
    kSaveItem,
    kClearItem,
    kLanguageMenu,
    kAboutItem,
    kSaveDialog,
    kCopyResultsCommand,
    kCloseWindowCommand,
    kScaleMenu,
    kReverseRatioItem,
    kScaleFamilyMenus[0],
    kScaleFamilyMenus[1],
    kScaleRuleItem,
    kMeasuresItem,
    kScaleRuleDialog,
    kRuleScaleField,
    kRuleMarksList,
    kRuleLengthField,
    kRulePreview,
    kRuleProblem,
    kRuleNote,
    kRulePrintButton,
    kRulePdfButton,
    kRuleSvgButton,
    kRuleSaveDialog,
    kMeasuresDialog,
    kMeasureScale,
    kMeasureList,
    kMeasureValueField,
    kMeasureOutputList,
    kMeasureToModel,
    kMeasureToFullSize,
    kMeasureAnswer,
    kMeasureHint,
    kProgramIcon,
    kCopyrightLink,
};

}  // namespace tarvenix::component_name
