// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the windows show in English.

#include "lang/languages.h"
#include "tarvenix_version.h"
#include "widgets/component_names.h"

namespace tarvenix {

using namespace component_name;

// The named scales as the Scale menu shows them, each with its menu letter,
// found by the scale's name in the named scales' table. The kit scales,
// named by their ratios, take the letters A, B, … in the menu by themselves.
constexpr ScaleEntryText kScaleNames[] = {
    {"Z", "&Z"},
    {"N", "&N"},
    {"N (Japan)", "N (&Japan)"},
    {"N (Britain)", "N (&Britain)"},
    {"TT", "&TT"},
    {"H0", "&H0"},
    {"H0 (3.5 mm/ft)", "H0 (&3.5 mm/ft)"},
    {"OO", "&OO"},
    {"S", "&S"},
    {"O (America)", "O (&America)"},
    {"O (Europe)", "O (&Europe)"},
    {"O (Britain)", "O (B&ritain)"},
    {"Gauge 1", "Gauge &1"},
    {"G", "&G"},
};

constexpr LanguageTexts kEnglishTexts = {
    .window =
        {
            .caption = "Modellers Tarvenix V" TARVENIX_VERSION "    English",
            .valuesGroup = "Give values:",
            .inputGroup = "Input Data:",
            .inputUnitLabel = "unit:",
            .outputGroup = "Output Data:",
            .outputUnitLabel = "unit:",
            .scaleGroup = "Scale:",
            .scaleExample = "1/50 ;   75/50 etc.",
            .newValuesButtonHint = "New Values",
            .calculateButtonHint = "Calculate",
            .printButtonHint = "Print",
            .saveButtonHint = "Save to file",
            .clearButtonHint = "Clear",
            .optionsMenu = "&Options",
            .newValuesItem = "New values",
            .newValuesItemHint = "New values",
            .calculateItem = "Calculate",
            .calculateItemHint = "Calculate",
            .printItem = "Print",
            .printItemHint = "Print",
            .saveItem = "Save to file",
            .saveItemHint = "Save to file",
            .clearItem = "Clear",
            .clearItemHint = "Clear",
            .languageMenu = "&Language",
            .aboutItem = "&About",
        },
    .help = {{
        "1.",
        "You can calculate given values",
        "from scale 1:100 to scale 1:700",
        "when scales parameters are given:",
        "100/700 and vice versa",
        "2.",
        "You can give number of values",
        "at once.",
        "Condition: subsequent values must be given",
        "in the same unit of measure.",
    }},
    .imperial = {{"1 inch = 25,4 mm", "1 foot = 12 inches", "1 yard = 3 feet = 36 inches"}},
    .about = "Small application allowing fast scales and unit of measures conversion.",
    .accessible = {{
        {kInputUnitList, "Input unit", ""},
        {kOutputUnitList, "Output unit", ""},
        {kNumeratorField, "Scale numerator", ""},
        {kDenominatorField, "Scale denominator", ""},
        {kInputList, "Input values",
         "One value per line; Ctrl+M (Notation, Modeller notation) also reads labels, units, feet and inches"},
        {kResultsList, "Results", "Ctrl+Shift+C copies all results"},
        {kImperialNote, "Imperial units", ""},
        {kHelpPanel, "Help", ""},
        {kBannerPicture, "Banner", ""},
        {kProgramIcon, "Program icon", ""},
        {kCopyrightLink, "Maker's web site", ""},
        {kToolBar, "Toolbar", ""},
        {kNotesGroup, "Notes", ""},
    }},
    .unitNames = {"milimetres", "centimetres", "metres", "inches", "feet", "Yards"},
    .bannerLinks = {kLinkScaleSizes, kLinkRailwayScales, kLinkPlasticModel, kLinkScaleModel, kLinkScaleModel},
    .bannerPictures = {5, 6, 2, 7, 7},
    // The menu bar's letters: Options, Language and About take O, L and A, so
    // the Scale menu takes S.
    .scaleMenu =
        {
            {"&Scale", ""},
            {{{"Railway scales", "Model railway scales by their standards"},
              {"Kits and figures", "Scales of kits and figures"}}},
            {"Reverse the ratio", "Swap numerator and denominator: from the model back to full size"},
            "Set the scale to %1 / %2",
            kScaleNames,
        },
    .scaleQuestions =
        {
            {"Find the scale…", "The scale of a plan from a length known at full size and measured on it"},
            {"Scale speed…", "The full-size speed of a model timed over a distance, and the time for a speed"},
            {
                "Find the scale",
                "&Full-size length:",
                "&Measured on the plan:",
                "Scale:",
                "Nearest named scale:",
                "%1, difference %2 %",
                "Exact ratio:",
                "the e&xact ratio",
                "the &named scale",
                "&Use",
                "Write each length with its unit: 6655 mm, 66 ft, 5' 6\"",
            },
            {
                "Scale speed",
                "Scale from the scale fields: %1 / %2",
                "The scale fields hold no scale: type the numerator and the denominator first.",
                "&Distance on the model:",
                "&Time taken:",
                "Full-size speed:",
                "&Or run at full-size speed:",
                "Time over the distance:",
                "A scale kilometre and a scale mile:",
                "Write the distance with its unit: 3 m, 10 ft",
                "Write the time with its unit: 6 s, 1.5 min",
                "Write the speed with its unit: 80 km/h, 50 mph, 88 ft/s",
            },
            {"Print scale rule…", "A rule marked in full-size units at a scale, printed or saved at true size"},
            {"Areas and weights…", "An area, volume or weight at the scale, to the model's size or to full size"},
            {
                "Print scale rule",
                "&Scale:",
                "Write the scale as a named scale or a ratio: H0, 1:56, 1 / 87",
                "&Marks in:",
                "&Length on paper:",
                "Write the length with its unit: 300 mm, 12 in",
                "The length on paper must be %1 mm to %2 mm.",
                "At %1 the marks in %2 lie too close together to print: choose a larger unit.",
                "&Print",
                "Save as P&DF…",
                "Save as S&VG…",
                "PDF document (*.pdf)",
                "SVG picture (*.svg)",
                "The rule went to the printer \"%1\".",
                "The rule was saved in \"%1\".",
            },
            {
                "Areas and weights",
                "&Measure:",
                "Area",
                "Volume",
                "Weight",
                "&Value with its unit:",
                "Write the value with one of its units: %1",
                "Answer &in:",
                "as given",
                "&To the model's size",
                "To &full size",
                "&Answer:",
            },
        },
    .copiedLines = {OneOrOther, "%1 line copied", "", "", "%1 lines copied"},
    .pausedQueue = "The printer \"%1\" is paused: the job waits until the printer is resumed.",
    .longLineRefused = "Not pasted: a line would be longer than %1 characters.",
    .numberLocale = "en_GB",
    .notation =
        {
            {"&Notation", ""},
            {"&Modeller notation",
             "Read labels, units, feet and inches and inch fractions in each line (Coach: 66 ft, 10' 6\", 3/64\")"},
            {"Inch &fractions", "Write results in in, ft and yd as feet, inches and inch fractions"},
            {"&Off", "Results in in, ft and yd with three decimals"},
            "Results in in, ft and yd to the nearest 1/%1 inch",
            {OneOrOther, "Skipped %1 line that is not a value", "", "", "Skipped %1 lines that are not values"},
            "(Notation > Modeller notation reads them)",
            "Text (*.txt)",
            "CSV (*.csv)",
            "CSV, decimal comma (*.csv)",
            false,
            "Line %1 (\"%2\") cannot be saved as text: Windows-1250 lacks some of its characters. Save as CSV, "
            "which keeps every character. Nothing was saved",
        },
    .webPage = {"Named scale", "Choose a scale", "Inch fractions", "Off", "Copy results", "Download CSV",
                "Download CSV, decimal comma", "One length per line: 5000, 12,5, 120 m, 5' 6 1/2\", Coach: 66 ft",
                "Line %1 holds a character a Windows-1250 text file cannot hold: download the results as CSV.",
                "Scale questions", "Rescale a plan",
                "The copier's percentage that turns a plan drawn in one scale into another scale",
                "&From scale:", "&To scale:", "Copier setting:", "Write a scale: 1:48, 1/87, H0, 1:20.3", "."},
    .printer =
        {
            "There is no default printer. Add a printer or choose a default printer in the system's printer "
            "settings, then print again.",
            "The printer \"%1\" is no longer there, and no other printer is the default. Choose a default printer "
            "in the system's printer settings, then print again.",
            "The printing service (CUPS) does not answer, so no printer can be found. Start the printing service, "
            "then print again.",
            "The printer \"%1\" cannot be reached: the printing service (CUPS) does not answer. Start the printing "
            "service, then print again.",
            "The printer \"%1\" is no longer there: the job went to \"%2\", the default printer now.",
        },
};

}  // namespace tarvenix
