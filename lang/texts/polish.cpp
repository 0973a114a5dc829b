// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the windows show in Polish.

#include "lang/languages.h"
#include "tarvenix_version.h"

namespace tarvenix {

namespace {

// The main window's caption, then its entries up to the Language menu's own.
constexpr std::string_view kWindowEntries[] = {
    "Modelarski Tarvenix  V" TARVENIX_VERSION "    Polski",
    "C:Panel1=Panel1",
    "C:GroupBox2=Podaj wartości:",
    "C:GroupBox1=Dane wejściowe:",
    "C:Label1=jednostka:",
    "C:GroupBox3=Dane wyściowe:",
    "C:Label2=jednostka:",
    "C:GroupBox4=Skala:",
    "C:Label3=1 / 50 ;   75 / 50 itp",
    "C:Label4=/",
    "T:Edit1=1",
    "T:Edit2=1",
    "C:ToolBar1=ToolBar1",
    "C:ToolButton5=ToolButton5",
    "H:ToolButton5=Nowe wartości",
    "C:ToolButton8=ToolButton8",
    "C:ToolButton1=ToolButton1",
    "H:ToolButton1=Przelicz",
    "C:ToolButton7=ToolButton7",
    "C:ToolButton2=ToolButton2",
    "H:ToolButton2=Drukuj",
    "C:ToolButton4=ToolButton4",
    "H:ToolButton4=Zapisz do pliku",
    "C:ToolButton6=ToolButton6",
    "C:ToolButton3=ToolButton3",
    "H:ToolButton3=Wyczyść",
    "F:SaveDialog1=*.txt|*.txt",
    "F:MainMenu1=*.txt|*.txt",
    "C:Opcje1=&Opcje",
    "F:Opcje1=*.txt|*.txt",
    "C:Nowewartoci1=Nowe wartości",
    "H:Nowewartoci1=Nowe wartości",
    "F:Nowewartoci1=*.txt|*.txt",
    "C:Przelicz1=Przelicz",
    "H:Przelicz1=Przelicz",
    "F:Przelicz1=*.txt|*.txt",
    "C:Drukuj1=Drukuj",
    "H:Drukuj1=Drukuj",
    "F:Drukuj1=*.txt|*.txt",
    "C:Zapiszdopliku1=Zapisz do pliku",
    "H:Zapiszdopliku1=Zapisz do pliku",
    "F:Zapiszdopliku1=*.txt|*.txt",
    "C:Wyczy1=Wyczyść",
    "H:Wyczy1=Wyczyść",
    "F:Wyczy1=*.txt|*.txt",
    "C:Jzyk1=&Język",
    "F:Jzyk1=*.txt|*.txt",
};

// The entries after the Language menu's items.
constexpr std::string_view kClosingEntries[] = {
    "C:Oprogramie1=O &programie",
    "F:Oprogramie1=*.txt|*.txt",
};

}  // namespace

constexpr LanguageTexts kPolishTexts = {
    .windowEntries = kWindowEntries,
    .closingEntries = kClosingEntries,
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
        {"ComboBox1", "Jednostka wejściowa", ""},
        {"ComboBox2", "Jednostka wyjściowa", ""},
        {"Edit1", "Licznik skali", ""},
        {"Edit2", "Mianownik skali", ""},
        {"Memo1", "Wartości wejściowe",
         "Jedna wartość w wierszu; Ctrl+M (Notacja, Zapis modelarski) czyta też opisy, jednostki, stopy i cale"},
        {"Memo2", "Wyniki", "Ctrl+Shift+C kopiuje wszystkie wyniki"},
        {"Memo3", "Jednostki imperialne", ""},
        {"Memo4", "Pomoc", ""},
        {"Image1", "Baner", ""},
        {"ProgramIcon", "Ikona programu", ""},
        {"Copyright", "Strona autora", ""},
        {"ToolBar1", "Pasek narzędzi", ""},
        {"GroupBox5", "Uwagi", ""},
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
                "Wiersz %1 zawiera znak, którego plik tekstowy Windows-1250 nie pomieści: pobierz wyniki jako CSV."},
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
