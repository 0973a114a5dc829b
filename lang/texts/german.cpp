// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the windows show in German.

#include "lang/languages.h"
#include "tarvenix_version.h"

namespace tarvenix {

namespace {

// The main window's caption, then its entries up to the Language menu's own.
constexpr std::string_view kWindowEntries[] = {
    "Modell-Tarvenix  V" TARVENIX_VERSION "    Deutsch",
    "C:Panel1=Panel1",
    "C:GroupBox2=Erfassungswerte:",
    "C:GroupBox1=Eingangsdaten:",
    "C:Label1=Einheit:",
    "C:GroupBox3=Ausgangsdaten:",
    "C:Label2=Einheit:",
    "C:GroupBox4=Skala:",
    "C:Label3=1 / 50 ;   75 / 50 usw.",
    "C:Label4=/",
    "T:Edit1=1",
    "T:Edit2=1",
    "C:ToolBar1=ToolBar1",
    "C:ToolButton5=ToolButton5",
    "H:ToolButton5=Neue Werte",
    "C:ToolButton8=ToolButton8",
    "C:ToolButton1=ToolButton1",
    "H:ToolButton1=Berechnen",
    "C:ToolButton7=ToolButton7",
    "C:ToolButton2=ToolButton2",
    "H:ToolButton2=Drucken",
    "C:ToolButton4=ToolButton4",
    "H:ToolButton4=Speichern",
    "C:ToolButton6=ToolButton6",
    "C:ToolButton3=ToolButton3",
    "H:ToolButton3=Rücksetzen",
    "F:SaveDialog1=*.txt|*.txt",
    "F:MainMenu1=*.txt|*.txt",
    "C:Opcje1=&Optionen",
    "F:Opcje1=*.txt|*.txt",
    "C:Nowewartoci1=Neue Werte",
    "H:Nowewartoci1=Neue Werte",
    "F:Nowewartoci1=*.txt|*.txt",
    "C:Przelicz1=Berechnen",
    "H:Przelicz1=Berechnen",
    "F:Przelicz1=*.txt|*.txt",
    "C:Drukuj1=Drucken",
    "H:Drukuj1=Drucken",
    "F:Drukuj1=*.txt|*.txt",
    "C:Zapiszdopliku1=Speichern",
    "H:Zapiszdopliku1=Speichern",
    "F:Zapiszdopliku1=*.txt|*.txt",
    "C:Wyczy1=Rücksetzen",
    "H:Wyczy1=Rücksetzen",
    "F:Wyczy1=*.txt|*.txt",
    "C:Jzyk1=&Sprache",
    "F:Jzyk1=*.txt|*.txt",
};

// The entries after the Language menu's items.
constexpr std::string_view kClosingEntries[] = {
    "C:Oprogramie1=Über &Modell-Tarvenix",
    "F:Oprogramie1=*.txt|*.txt",
};

}  // namespace

constexpr LanguageTexts kGermanTexts = {
    .windowEntries = kWindowEntries,
    .closingEntries = kClosingEntries,
    .help = {{
        "1.",
        "Sie können gegebene Masseinheiten",
        "von Maßstab 1:100 bis",
        "Maßstab 1:700",
        "umrechnen und umgekehrt",
        "2.",
        "Mehrere Eingaben sind möglich,",
        "vorausgesetzt ",
        "alle haben die selbe ",
        "Masseinheit",
    }},
    .imperial = {{"1 Zoll = 25,4 mm", "1 Fuß = 12 Zoll", "1 Yard = 3 Fuß = 36 Zoll"}},
    .about = "Ein kleines Programm, dass die rasche Umrechnung von Maßstaeben und Masseinheiten ermöglicht.",
    .accessible = {{
        {"ComboBox1", "Eingabeeinheit", ""},
        {"ComboBox2", "Ausgabeeinheit", ""},
        {"Edit1", "Maßstab, Zähler", ""},
        {"Edit2", "Maßstab, Nenner", ""},
        {"Memo1", "Eingabewerte",
         "Ein Wert pro Zeile; Strg+M (Schreibweise, Modellbauer-Schreibweise) liest auch Bezeichnungen, Einheiten, "
         "Fuß und Zoll"},
        {"Memo2", "Ergebnisse", "Strg+Umschalt+C kopiert alle Ergebnisse"},
        {"Memo3", "Angloamerikanische Maßeinheiten", ""},
        {"Memo4", "Hilfe", ""},
        {"Image1", "Werbebanner", ""},
        {"ProgramIcon", "Programmsymbol", ""},
        {"Copyright", "Website des Herstellers", ""},
        {"ToolBar1", "Werkzeugleiste", ""},
        {"GroupBox5", "Hinweise", ""},
    }},
    .unitNames = {"Millimeter", "Zentimeter", "Meter", "Zoll", "Fuß", "Yard"},
    .bannerLinks = {kLinkScaleSizes, kLinkRailwayScales, kLinkPlasticModel, kLinkScaleModel, kLinkScaleModel},
    .bannerPictures = {5, 6, 2, 7, 7},
    // The menu bar's letters: Optionen, Sprache and Modell-Tarvenix take O, S
    // and M, so the Scale menu takes A.
    .scaleMenu =
        {
            {"M&aßstab", ""},
            {{{"Modellbahn", "Nenngrößen der Modellbahn nach ihren Normen"},
              {"Bausätze und Figuren", "Maßstäbe für Bausätze und Figuren"}}},
            {"Verhältnis umkehren", "Zähler und Nenner tauschen: vom Modell zurück zur Originalgröße"},
            "Maßstab %1 / %2 einsetzen",
        },
    .scaleQuestions =
        {
            {"Maßstab ermitteln…", "Der Maßstab eines Plans aus einer Länge im Original und ihrem Maß auf dem Plan"},
            {"Modellgeschwindigkeit…",
             "Die Geschwindigkeit im Original für ein gestopptes Modell, und die Zeit für eine Geschwindigkeit"},
            {
                "Maßstab ermitteln",
                "Länge im &Original:",
                "Auf dem Plan &gemessen:",
                "Maßstab:",
                "Nächster benannter Maßstab:",
                "%1, Abweichung %2 %",
                "Genaues Verhältnis:",
                "das genaue &Verhältnis",
                "den &benannten Maßstab",
                "Überneh&men",
                "Jede Länge mit Einheit schreiben: 6655 mm, 66 ft, 5' 6\"",
            },
            {
                "Modellgeschwindigkeit",
                "Maßstab aus den Maßstabsfeldern: %1 / %2",
                "Die Maßstabsfelder enthalten keinen Maßstab: zuerst Zähler und Nenner eingeben.",
                "&Strecke am Modell:",
                "&Gemessene Zeit:",
                "Geschwindigkeit im Original:",
                "&Oder mit Originalgeschwindigkeit fahren:",
                "Zeit für die Strecke:",
                "Ein Kilometer und eine Meile im Maßstab:",
                "Die Strecke mit Einheit schreiben: 3 m, 10 ft",
                "Die Zeit mit Einheit schreiben: 6 s, 1.5 min",
                "Die Geschwindigkeit mit Einheit schreiben: 80 km/h, 50 mph, 88 ft/s",
            },
        },
    .copiedLines = {OneOrOther, "%1 Zeile kopiert", "", "", "%1 Zeilen kopiert"},
    .pausedQueue = "Der Drucker „%1“ ist angehalten: Der Auftrag wartet, bis er fortgesetzt wird.",
    .longLineRefused = "Nicht eingefügt: eine Zeile wäre länger als %1 Zeichen.",
    .numberLocale = "de_DE",
    .notation =
        {
            {"Schreib&weise", ""},
            {"&Modellbauer-Schreibweise",
             "Bezeichnungen, Einheiten, Fuß und Zoll und Zollbrüche in jeder Zeile lesen (Wagen: 66 ft, 10' 6\", "
             "3/64\")"},
            {"&Zollbrüche", "Ergebnisse in in, ft und yd in Fuß, Zoll und Zollbrüchen schreiben"},
            {"&Aus", "Ergebnisse in in, ft und yd mit drei Dezimalstellen"},
            "Ergebnisse in in, ft und yd auf 1/%1 Zoll genau",
            {OneOrOther, "%1 Zeile übersprungen, die kein Wert ist", "", "",
             "%1 Zeilen übersprungen, die keine Werte sind"},
            "(Schreibweise > Modellbauer-Schreibweise liest sie)",
            "Text (*.txt)",
            "CSV (*.csv)",
            "CSV, Dezimalkomma (*.csv)",
            true,
            "Zeile %1 („%2“) lässt sich nicht als Text speichern: Windows-1250 fehlen einige ihrer Zeichen. Als CSV "
            "speichern, das jedes Zeichen behält. Es wurde nichts gespeichert",
        },
    .webPage = {"Benannter Maßstab", "Maßstab wählen", "Zollbrüche", "Aus", "Ergebnisse kopieren", "CSV herunterladen",
                "CSV mit Dezimalkomma herunterladen",
                "Eine Länge pro Zeile: 5000, 12,5, 120 m, 5' 6 1/2\", Wagen: 66 ft",
                "Zeile %1 enthält ein Zeichen, das eine Windows-1250-Textdatei nicht aufnehmen kann: Ergebnisse als "
                "CSV herunterladen."},
    .printer =
        {
            "Es ist kein Standarddrucker eingerichtet. Richten Sie in den Druckereinstellungen des Systems einen "
            "Drucker ein oder wählen Sie einen Standarddrucker und drucken Sie dann erneut.",
            "Den Drucker „%1“ gibt es nicht mehr, und kein anderer Drucker ist Standarddrucker. Wählen Sie in den "
            "Druckereinstellungen des Systems einen Standarddrucker und drucken Sie dann erneut.",
            "Der Druckdienst (CUPS) antwortet nicht, daher ist kein Drucker zu finden. Starten Sie den Druckdienst "
            "und drucken Sie dann erneut.",
            "Der Drucker „%1“ ist nicht erreichbar: Der Druckdienst (CUPS) antwortet nicht. Starten Sie den "
            "Druckdienst und drucken Sie dann erneut.",
            "Den Drucker „%1“ gibt es nicht mehr: Der Auftrag ging an „%2“, den jetzigen Standarddrucker.",
        },
};

}  // namespace tarvenix
