// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the windows show in German.

#include "lang/languages.h"
#include "tarvenix_version.h"
#include "widgets/component_names.h"

namespace tarvenix {

using namespace component_name;

// The named scales as the Scale menu shows them, each with its menu letter,
// found by the scale's name in the named scales' table. The kit scales,
// named by their ratios, take the letters A, B, … in the menu by themselves.
constexpr ScaleEntryText kScaleNames[] = {
    {"Z", "Spur &Z"},
    {"N", "Spur &N"},
    {"N (Japan)", "Spur N (&Japan)"},
    {"N (Britain)", "Spur N (Groß&britannien)"},
    {"TT", "&TT"},
    {"H0", "&H0"},
    {"H0 (3.5 mm/ft)", "H0 (&3,5 mm/Fuß)"},
    {"OO", "Spur &00"},
    {"S", "Spur &S"},
    {"O (America)", "Spur 0 (&Amerika)"},
    {"O (Europe)", "Spur 0 (&Europa)"},
    {"O (Britain)", "Spur 0 (Großb&ritannien)"},
    {"Gauge 1", "Spur &1"},
    {"G", "Spur &G"},
};

constexpr LanguageTexts kGermanTexts = {
    .window =
        {
            .caption = "Modell-Tarvenix  V" TARVENIX_VERSION "    Deutsch",
            .valuesGroup = "Erfassungswerte:",
            .inputGroup = "Eingangsdaten:",
            .inputUnitLabel = "Einheit:",
            .outputGroup = "Ausgangsdaten:",
            .outputUnitLabel = "Einheit:",
            .scaleGroup = "Skala:",
            .scaleExample = "1 / 50 ;   75 / 50 usw.",
            .newValuesButtonHint = "Neue Werte",
            .calculateButtonHint = "Berechnen",
            .printButtonHint = "Drucken",
            .saveButtonHint = "Speichern",
            .clearButtonHint = "Rücksetzen",
            .optionsMenu = "&Optionen",
            .newValuesItem = "Neue Werte",
            .newValuesItemHint = "Neue Werte",
            .calculateItem = "Berechnen",
            .calculateItemHint = "Berechnen",
            .printItem = "Drucken",
            .printItemHint = "Drucken",
            .saveItem = "Speichern",
            .saveItemHint = "Speichern",
            .clearItem = "Rücksetzen",
            .clearItemHint = "Rücksetzen",
            .languageMenu = "&Sprache",
            .aboutItem = "Über &Modell-Tarvenix",
        },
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
        {kInputUnitList, "Eingabeeinheit", ""},
        {kOutputUnitList, "Ausgabeeinheit", ""},
        {kNumeratorField, "Maßstab, Zähler", ""},
        {kDenominatorField, "Maßstab, Nenner", ""},
        {kInputList, "Eingabewerte",
         "Ein Wert pro Zeile; Strg+M (Schreibweise, Modellbauer-Schreibweise) liest auch Bezeichnungen, Einheiten, "
         "Fuß und Zoll"},
        {kResultsList, "Ergebnisse", "Strg+Umschalt+C kopiert alle Ergebnisse"},
        {kImperialNote, "Angloamerikanische Maßeinheiten", ""},
        {kHelpPanel, "Hilfe", ""},
        {kBannerPicture, "Werbebanner", ""},
        {kProgramIcon, "Programmsymbol", ""},
        {kCopyrightLink, "Website des Herstellers", ""},
        {kToolBar, "Werkzeugleiste", ""},
        {kNotesGroup, "Hinweise", ""},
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
            kScaleNames,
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
    .webPage =
        {"Benannter Maßstab",
         "Maßstab wählen",
         "Zollbrüche",
         "Aus",
         "Ergebnisse kopieren",
         "CSV herunterladen",
         "CSV mit Dezimalkomma herunterladen",
         "Eine Länge pro Zeile: 5000, 12,5, 120 m, 5' 6 1/2\", Wagen: 66 ft",
         "Zeile %1 enthält ein Zeichen, das eine Windows-1250-Textdatei nicht aufnehmen kann: Ergebnisse als "
         "CSV herunterladen.",
         "Maßstabsfragen",
         "Plan umrechnen",
         "Die Vergrößerung am Kopierer, die einen Plan von einem Maßstab in einen anderen bringt",
         "&Von Maßstab:",
         "&Auf Maßstab:",
         "Einstellung am Kopierer:",
         "Einen Maßstab schreiben: 1:48, 1/87, H0, 1:20.3",
         ",",
         "Flächen, Volumen und Gewichte",
         "Eine Fläche ändert sich mit dem Quadrat des Maßstabs, ein Volumen und ein Gewicht (aus demselben Material) "
         "mit seiner dritten Potenz",
         "&Größe:",
         "Fläche",
         "Volumen",
         "Gewicht",
         "&Wert mit Einheit:",
         "Den Wert mit seiner Einheit schreiben: 850 kg, 16.2 m², 2.5 l",
         "Antwort &in:",
         "Einheit des Werts",
         "Vorbild zum Modell",
         "Modell zum Vorbild",
         "Richtung",
         "Antwort:",
         "Maßstabslineal",
         "Ein Lineal mit Vorbildeinheiten in einem Maßstab, gezeichnet für den Druck in Originalgröße",
         "Maßstab des &Lineals:",
         "&Teilung in:",
         "&Länge auf Papier:",
         "Eine Länge von 10 mm bis 2000 mm mit Einheit schreiben: 180 mm, 7 in. Ein längeres Lineal wird in Zeilen zu "
         "180 mm gezeichnet.",
         "In diesem Maßstab liegen diese Striche zu dicht: eine größere Teilung wählen.",
         "Zeichnen",
         "Lineal drucken",
         "SVG herunterladen",
         "In „Tatsächlicher Größe“ (100 %) drucken, nicht „An Seite anpassen“: der Prüfbalken muss 100 mm messen.",
         "Maßstabslineal %1"},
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
