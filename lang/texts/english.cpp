// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the windows show in English.

#include "lang/languages.h"
#include "tarvenix_version.h"

namespace tarvenix {

namespace {

// The main window's caption, then its entries up to the Language menu's own.
constexpr std::string_view kWindowEntries[] = {
    "Modellers Tarvenix V" TARVENIX_VERSION "    English",
    "C:Panel1=Panel1",
    "C:GroupBox2=Give values:",
    "C:GroupBox1=Input Data:",
    "C:Label1=unit:",
    "C:GroupBox3=Output Data:",
    "C:Label2=unit:",
    "C:GroupBox4=Scale:",
    "C:Label3=1/50 ;   75/50 etc.",
    "C:Label4=/",
    "T:Edit1=1",
    "T:Edit2=1",
    "C:ToolBar1=ToolBar1",
    "C:ToolButton5=ToolButton5",
    "H:ToolButton5=New Values",
    "C:ToolButton8=ToolButton8",
    "C:ToolButton1=ToolButton1",
    "H:ToolButton1=Calculate",
    "C:ToolButton7=ToolButton7",
    "C:ToolButton2=ToolButton2",
    "H:ToolButton2=Print",
    "C:ToolButton4=ToolButton4",
    "H:ToolButton4=Save to file",
    "C:ToolButton6=ToolButton6",
    "C:ToolButton3=ToolButton3",
    "H:ToolButton3=Clear",
    "F:SaveDialog1=*.txt|*.txt",
    "F:MainMenu1=*.txt|*.txt",
    "C:Opcje1=&Options",
    "F:Opcje1=*.txt|*.txt",
    "C:Nowewartoci1=New values",
    "H:Nowewartoci1=New values",
    "F:Nowewartoci1=*.txt|*.txt",
    "C:Przelicz1=Calculate",
    "H:Przelicz1=Calculate",
    "F:Przelicz1=*.txt|*.txt",
    "C:Drukuj1=Print",
    "H:Drukuj1=Print",
    "F:Drukuj1=*.txt|*.txt",
    "C:Zapiszdopliku1=Save to file",
    "H:Zapiszdopliku1=Save to file",
    "F:Zapiszdopliku1=*.txt|*.txt",
    "C:Wyczy1=Clear",
    "H:Wyczy1=Clear",
    "F:Wyczy1=*.txt|*.txt",
    "C:Jzyk1=&Language",
    "F:Jzyk1=*.txt|*.txt",
};

// The entries after the Language menu's items.
constexpr std::string_view kClosingEntries[] = {
    "C:Oprogramie1=&About",
    "F:Oprogramie1=*.txt|*.txt",
};

}  // namespace

constexpr LanguageTexts kEnglishTexts = {
    .windowEntries = kWindowEntries,
    .closingEntries = kClosingEntries,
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
        {"ComboBox1", "Input unit", ""},
        {"ComboBox2", "Output unit", ""},
        {"Edit1", "Scale numerator", ""},
        {"Edit2", "Scale denominator", ""},
        {"Memo1", "Input values",
         "One value per line; Ctrl+M (Notation, Modeller notation) also reads labels, units, feet and inches"},
        {"Memo2", "Results", "Ctrl+Shift+C copies all results"},
        {"Memo3", "Imperial units", ""},
        {"Memo4", "Help", ""},
        {"Image1", "Banner", ""},
        {"ProgramIcon", "Program icon", ""},
        {"Copyright", "Maker's web site", ""},
        {"ToolBar1", "Toolbar", ""},
        {"GroupBox5", "Notes", ""},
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
                "Line %1 holds a character a Windows-1250 text file cannot hold: download the results as CSV."},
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
