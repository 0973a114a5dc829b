// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the windows show in Polish.

#include "lang/languages.h"
#include "tarvenix_version.h"
#include "widgets/component_names.h"

namespace tarvenix {

using namespace component_name;

// The named scales as the Scale menu shows them, each with its menu letter,
// found by the scale's name in the named scales' table. The kit scales,
// named by their ratios, take the letters A, B, … in the menu by themselves.
constexpr ScaleEntryText kScaleNames[] = {
    {"Z", "Skala &Z"},
    {"N", "Skala &N"},
    {"N (Japan)", "Skala N (&Japonia)"},
    {"N (Britain)", "Skala N (Wielka &Brytania)"},
    {"TT", "Skala &TT"},
    {"H0", "Skala &H0"},
    {"H0 (3.5 mm/ft)", "Skala H0 (&3,5 mm na stopę)"},
    {"OO", "Skala &00"},
    {"S", "Skala &S"},
    {"O (America)", "Skala 0 (&Ameryka)"},
    {"O (Europe)", "Skala 0 (&Europa)"},
    {"O (Britain)", "Skala 0 (Wielka B&rytania)"},
    {"Gauge 1", "Skala &1"},
    {"G", "Skala &G"},
};

// Fields are set by name only at the outer levels and in the window block. The strings inside
// groups such as the scale questions, notation and printer go by position, so a swapped or dropped
// string can still compile and show under the wrong label. Keep each %1 and %2, which mark where a
// value goes, and each & before a menu letter. Plural texts run one, few, many: 1 wiersz, 2
// wiersze, 5 wierszy. A window text left empty is skipped by Translator, so the component would
// keep the previous language's text. The caption joins TARVENIX_VERSION by literal concatenation,
// so that macro must be a string literal.
constexpr LanguageTexts kPolishTexts = {
    .window =
        {
            .caption = "Modelarski Tarvenix  V" TARVENIX_VERSION "    Polski",
            .valuesGroup = "Podaj wartości:",
            .inputGroup = "Dane wejściowe:",
            .inputUnitLabel = "jednostka:",
            .outputGroup = "Dane wyściowe:",
            .outputUnitLabel = "jednostka:",
            .scaleGroup = "Skala:",
            .scaleExample = "1 / 50 ;   75 / 50 itp",
            .newValuesButtonHint = "Nowe wartości",
            .calculateButtonHint = "Przelicz",
            .printButtonHint = "Drukuj",
            .saveButtonHint = "Zapisz do pliku",
            .clearButtonHint = "Wyczyść",
            .optionsMenu = "&Opcje",
            .newValuesItem = "Nowe wartości",
            .newValuesItemHint = "Nowe wartości",
            .calculateItem = "Przelicz",
            .calculateItemHint = "Przelicz",
            .printItem = "Drukuj",
            .printItemHint = "Drukuj",
            .saveItem = "Zapisz do pliku",
            .saveItemHint = "Zapisz do pliku",
            .clearItem = "Wyczyść",
            .clearItemHint = "Wyczyść",
            .languageMenu = "&Język",
            .aboutItem = "O &programie",
        },
    .help = {{
        "1.",
        "Możesz przeliczyć wymiary podane",
        "w skali 1:100 na skalę 1:700",
        "gdy podasz parametry skali:",
        "100 / 700 (i na odwrót)",
        "2.",
        "Możesz podać kilka wymiarów za jednym",
        "razem.",
        "Warunek: kolejne dane muszą być podane",
        "w tej samej jednostce długości.",
    }},
    .imperial = {{"1 cal = 25,4 mm", "1 stopa = 12 cali", "1 yard = 3 stopy = 36 cali"}},
    .about = "Prosty program ułatwiający przeliczanie wymiarów i jednostek z uwzględnieniem skali.",
    .accessible = {{
        {kInputUnitList, "Jednostka wejściowa", ""},
        {kOutputUnitList, "Jednostka wyjściowa", ""},
        {kNumeratorField, "Licznik skali", ""},
        {kDenominatorField, "Mianownik skali", ""},
        {kInputList, "Wartości wejściowe",
         "Jedna wartość w wierszu; Ctrl+M (Notacja, Zapis modelarski) czyta też opisy, jednostki, stopy i cale"},
        {kResultsList, "Wyniki", "Ctrl+Shift+C kopiuje wszystkie wyniki"},
        {kImperialNote, "Jednostki imperialne", ""},
        {kHelpPanel, "Pomoc", ""},
        {kBannerPicture, "Baner", ""},
        {kProgramIcon, "Ikona programu", ""},
        {kCopyrightLink, "Strona autora", ""},
        {kToolBar, "Pasek narzędzi", ""},
        {kNotesGroup, "Uwagi", ""},
    }},
    .unitNames = {"milimetry", "centymetry", "metry", "cale", "stopy", "jardy"},
    .bannerLinks = {kLinkModelAircraft, kLinkPlasticModel, kLinkShipModel, kLinkMilitaryVehicle, kLinkScaleModel},
    .bannerPictures = {1, 2, 3, 4, 7},
    // The menu bar's letters: Opcje, Język and programie take O, J and P, so
    // the Scale menu takes S.
    .scaleMenu =
        {
            {"&Skala", ""},
            {{{"Skale kolejowe", "Skale modeli kolejowych według norm"},
              {"Modele i figurki", "Skale modeli i figurek"}}},
            {"Odwróć skalę", "Zamień licznik z mianownikiem: z modelu z powrotem na rzeczywisty wymiar"},
            "Ustaw skalę %1 / %2",
            kScaleNames,
        },
    .scaleQuestions =
        {
            {"Ustal skalę…", "Skala planu z wymiaru rzeczywistego i tego samego wymiaru zmierzonego na planie"},
            {"Prędkość w skali…", "Prędkość rzeczywista modelu zmierzonego na odcinku i czas dla danej prędkości"},
            {
                "Ustal skalę",
                "Wymiar &rzeczywisty:",
                "&Zmierzony na planie:",
                "Skala:",
                "Najbliższa skala nazwana:",
                "%1, różnica %2 %",
                "Dokładny stosunek:",
                "dokładny &stosunek",
                "skalę &nazwaną",
                "&Użyj",
                "Każdy wymiar z jednostką: 6655 mm, 66 ft, 5' 6\"",
            },
            {
                "Prędkość w skali",
                "Skala z pól skali: %1 / %2",
                "Pola skali nie zawierają skali: najpierw wpisz licznik i mianownik.",
                "&Odcinek na modelu:",
                "&Zmierzony czas:",
                "Prędkość rzeczywista:",
                "&Lub jedź z prędkością rzeczywistą:",
                "Czas na odcinku:",
                "Kilometr i mila w skali:",
                "Odcinek z jednostką: 3 m, 10 ft",
                "Czas z jednostką: 6 s, 1.5 min",
                "Prędkość z jednostką: 80 km/h, 50 mph, 88 ft/s",
            },
            {"Drukuj linijkę skalową…",
             "Linijka z podziałką w jednostkach rzeczywistych w skali, drukowana lub zapisana w skali 1:1"},
            {"Powierzchnie i masy…",
             "Powierzchnia, objętość lub masa w skali: do wielkości modelu lub do rzeczywistej"},
            {
                "Drukuj linijkę skalową",
                "&Skala:",
                "Skala jako nazwa lub stosunek: H0, 1:56, 1 / 87",
                "&Jednostka podziałki:",
                "Długość na &papierze:",
                "Długość z jednostką: 300 mm, 12 in",
                "Długość na papierze musi wynosić od %1 mm do %2 mm.",
                "W skali %1 kreski w %2 leżą zbyt gęsto, by je wydrukować: wybierz większą jednostkę.",
                "&Drukuj",
                "Zapisz jako PD&F…",
                "Zapisz jako S&VG…",
                "Dokument PDF (*.pdf)",
                "Rysunek SVG (*.svg)",
                "Linijka poszła do drukarki „%1”.",
                "Linijkę zapisano w „%1”.",
            },
            {
                "Powierzchnie i masy",
                "&Rodzaj:",
                "Powierzchnia",
                "Objętość",
                "Masa",
                "&Wartość z jednostką:",
                "Wpisz wartość z jednostką: %1",
                "Wynik w &jednostce:",
                "jak podano",
                "Do wielkości &modelu",
                "Do &naturalnej wielkości",
                "W&ynik:",
            },
        },
    .copiedLines = {PolishPlural, "Skopiowano %1 wiersz", "Skopiowano %1 wiersze", "Skopiowano %1 wierszy", ""},
    .pausedQueue = "Drukarka „%1” jest wstrzymana: zadanie czeka na jej wznowienie.",
    .longLineRefused = "Nie wklejono: wiersz byłby dłuższy niż %1 znaków.",
    .numberLocale = "pl_PL",
    .notation =
        {
            {"&Notacja", ""},
            {"Zapis &modelarski",
             "Czytaj w każdym wierszu opisy, jednostki, stopy i cale oraz ułamki cala (Wagon: 66 ft, 10' 6\", "
             "3/64\")"},
            {"&Ułamki cala", "Wyniki w in, ft i yd jako stopy, cale i ułamki cala"},
            {"&Wyłączone", "Wyniki w in, ft i yd z trzema miejscami po przecinku"},
            "Wyniki w in, ft i yd z dokładnością do 1/%1 cala",
            {PolishPlural, "Pominięto %1 wiersz, który nie jest wartością",
             "Pominięto %1 wiersze, które nie są wartościami", "Pominięto %1 wierszy, które nie są wartościami", ""},
            "(Notacja > Zapis modelarski je odczyta)",
            "Tekst (*.txt)",
            "CSV (*.csv)",
            "CSV, przecinek dziesiętny (*.csv)",
            true,
            "Wiersza %1 („%2”) nie można zapisać jako tekst: w Windows-1250 brak niektórych jego znaków. Zapisz "
            "jako CSV, który zachowuje każdy znak. Nic nie zapisano",
        },
    .webPage = {"Skala nazwana", "Wybierz skalę", "Ułamki cala", "Wyłączone", "Kopiuj wyniki", "Pobierz CSV",
                "Pobierz CSV z przecinkiem dziesiętnym",
                "Jedna długość w wierszu: 5000, 12,5, 120 m, 5' 6 1/2\", Wagon: 66 ft",
                "Wiersz %1 zawiera znak, którego plik tekstowy Windows-1250 nie pomieści: pobierz wyniki jako CSV.",
                "Pytania o skalę", "Przeskaluj plan",
                "Powiększenie na kopiarce, które przenosi plan z jednej skali na inną",
                "&Ze skali:", "&Na skalę:", "Ustawienie kopiarki:", "Wpisz skalę: 1:48, 1/87, H0, 1:20.3", ","},
    .printer =
        {
            "Nie ustawiono drukarki domyślnej. Dodaj drukarkę lub wybierz drukarkę domyślną w ustawieniach "
            "drukarek systemu, a następnie wydrukuj ponownie.",
            "Drukarka „%1” już nie istnieje, a żadna inna drukarka nie jest domyślna. Wybierz drukarkę domyślną w "
            "ustawieniach drukarek systemu, a następnie wydrukuj ponownie.",
            "Usługa drukowania (CUPS) nie odpowiada, więc nie można znaleźć żadnej drukarki. Uruchom usługę "
            "drukowania, a następnie wydrukuj ponownie.",
            "Drukarka „%1” jest nieosiągalna: usługa drukowania (CUPS) nie odpowiada. Uruchom usługę drukowania, a "
            "następnie wydrukuj ponownie.",
            "Drukarka „%1” już nie istnieje: zadanie trafiło do „%2”, obecnej drukarki domyślnej.",
        },
};

}  // namespace tarvenix
