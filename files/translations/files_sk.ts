<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>files</name>
    <message>
        <source>line %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>text after a closing quote (a quote inside a quoted field is written &quot;&quot;)</source>
        <translation>text za zatváracími úvodzovkami (úvodzovky vnútri poľa v úvodzovkách sa píšu &quot;&quot;)</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole v úvodzovkách nie je uzavreté</translation>
    </message>
    <message>
        <source> or </source>
        <translation> alebo </translation>
    </message>
    <message>
        <source>the kind of rows to read is not known</source>
        <translation>druh riadkov na čítanie nie je známy</translation>
    </message>
    <message>
        <source>a quote or a line break cannot separate fields</source>
        <translation>úvodzovky ani koniec riadka nemôžu oddeľovať polia</translation>
    </message>
    <message>
        <source>the columns must be %1</source>
        <translation>stĺpce musia byť %1</translation>
    </message>
    <message>
        <source>expected %1 fields, found %2</source>
        <translation>očakávaných polí: %1, nájdených: %2</translation>
    </message>
    <message>
        <source>%1: already exists; choose a new name</source>
        <translation>%1: už existuje; zvoľte nové meno</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: priečinok sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>not a KVTML file</source>
        <translation>nie je súbor KVTML</translation>
    </message>
    <message>
        <source>only KVTML version 2 is read (open and save the file in Parley to convert it)</source>
        <translation>číta sa iba KVTML verzie 2 (na prevod súbor otvorte a uložte v programe Parley)</translation>
    </message>
    <message>
        <source>the file names no language</source>
        <translation>súbor neuvádza žiadny jazyk</translation>
    </message>
    <message>
        <source>names %1 languages; files paired by entry id have one each</source>
        <translation>uvádza jazykov: %1; súbory párované podľa id položiek majú po jednom</translation>
    </message>
    <message>
        <source>the file has one language; a word-pair file needs two</source>
        <translation>súbor má jeden jazyk; súbor dvojíc slov potrebuje dva</translation>
    </message>
    <message>
        <source>KVTML files make hangman, vocabulary or dictionary files only</source>
        <translation>zo súborov KVTML sa robia iba súbory obesenca, slovíčok alebo slovníka</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the lesson&apos;s password cannot be written: %1</source>
        <translation>heslo lekcie sa nedá zapísať: %1</translation>
    </message>
    <message>
        <source>the lesson&apos;s password is damaged and unlocks nothing; set a new one or remove it</source>
        <translation>heslo lekcie je poškodené a nič neodomkne; nastavte nové alebo ho odstráňte</translation>
    </message>
    <message>
        <source>%1: is no lesson; only a file of word pairs takes a password</source>
        <translation>%1: nie je lekcia; heslo prijme iba súbor dvojíc slov</translation>
    </message>
    <message>
        <source>the password must not be empty</source>
        <translation>heslo nesmie byť prázdne</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>slovo je prázdne</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has more than %2 letters</source>
        <translation>„%1“ má viac ako %2 písmen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can never be guessed: a word takes only the letters &quot;a&quot; to &quot;z&quot;</source>
        <translation>„%1“ sa nikdy nedá uhádnuť: slovo smie mať iba písmená „a“ až „z“</translation>
    </message>
    <message>
        <source>expected 2 fields (Anglicky, Cesky), found %1</source>
        <translation>očakávané 2 polia (Anglicky, Cesky), nájdených: %1</translation>
    </message>
    <message>
        <source>expected 2 fields (word, clue) or 7 (fields 1 to 7), found %1</source>
        <translation>očakávané 2 polia (slovo, nápoveda) alebo 7 (polia 1 až 7), nájdených: %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>taký súbor neexistuje</translation>
    </message>
    <message>
        <source>is a folder, not a database file</source>
        <translation>je priečinok, nie databázový súbor</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nedá sa čítať: %1</translation>
    </message>
    <message>
        <source>is not an SQLite database</source>
        <translation>nie je databáza SQLite</translation>
    </message>
    <message>
        <source>is not a database: %1</source>
        <translation>nie je databáza: %1</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>nedá sa otvoriť: %1</translation>
    </message>
    <message>
        <source>cannot read the table %1: %2</source>
        <translation>tabuľka %1 sa nedá čítať: %2</translation>
    </message>
    <message>
        <source>cannot count the rows of %1: %2</source>
        <translation>riadky tabuľky %1 sa nedajú spočítať: %2</translation>
    </message>
    <message>
        <source>is in use by another program; try again when it has let the file go</source>
        <translation>používa ho iný program; skúste znova, keď ho uvoľní</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe or a device), so no database file</source>
        <translation>nie je obyčajný súbor (je to rúra alebo zariadenie), teda ani databázový súbor</translation>
    </message>
    <message>
        <source>holds a change that was cut off (by a crash or a power cut); the file is not lost: the change is undone when it is opened once where it can be written</source>
        <translation>obsahuje prerušenú zmenu (pádom alebo výpadkom prúdu); súbor nie je stratený: zmena sa vráti, keď sa raz otvorí tam, kde sa dá zapisovať</translation>
    </message>
    <message>
        <source>is a database in write-ahead (WAL) mode, which cannot be read where it cannot be written; open it once where it can be written</source>
        <translation>je databáza v režime WAL, ktorá sa nedá čítať tam, kde sa nedá zapisovať; otvorte ju raz tam, kde sa dá zapisovať</translation>
    </message>
    <message>
        <source>is damaged: %1</source>
        <translation>je poškodený: %1</translation>
    </message>
    <message>
        <source>has neither the table %1 nor %2</source>
        <translation>nemá tabuľku %1 ani %2</translation>
    </message>
    <message>
        <source>has no table %1</source>
        <translation>nemá tabuľku %1</translation>
    </message>
    <message>
        <source>the table %1 has no column &quot;%2&quot;</source>
        <translation>tabuľka %1 nemá stĺpec „%2“</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>riadok %1: %2</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>nedá sa zapísať</translation>
    </message>
    <message>
        <source>row %1 cannot be stored</source>
        <translation>riadok %1 sa nedá uložiť</translation>
    </message>
    <message>
        <source>the table %1 has a %2 of its own, &quot;%3&quot;; not upgraded</source>
        <translation>tabuľka %1 má vlastný objekt (%2) „%3“; neaktualizovaný</translation>
    </message>
    <message>
        <source>%1: choose a kind (%2)</source>
        <translation>%1: zvoľte druh (%2)</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: priečinok %2 neexistuje</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: nedá sa zapísať: %2</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>nedá sa vytvoriť</translation>
    </message>
    <message>
        <source>is no dictionary or postal-code file of the suite; only those have sort keys</source>
        <translation>nie je súbor slovníka ani poštových smerovacích čísel týchto programov; kľúče triedenia majú iba tie</translation>
    </message>
    <message>
        <source>cannot be upgraded</source>
        <translation>nedá sa aktualizovať</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátore</translation>
    </message>
    <message>
        <source>; the fields were split at %1: if the file separates them by another character, name it, for example --separator &apos;;&apos;</source>
        <translation>; polia sa rozdelili pri %1: ak ich súbor oddeľuje iným znakom, uveďte ho, napríklad --separator &apos;;&apos;</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>je priečinok</translation>
    </message>
    <message>
        <source>is larger than %1 MB, too large for a word list</source>
        <translation>má viac ako %1 MB, priveľa na zoznam slov</translation>
    </message>
    <message>
        <source>the spreadsheet is damaged or not a spreadsheet (its zip archive cannot be read)</source>
        <translation>tabuľka je poškodená alebo to nie je tabuľka (jej archív zip sa nedá prečítať)</translation>
    </message>
    <message>
        <source>the spreadsheet holds too many files to be a word list</source>
        <translation>tabuľka obsahuje priveľa súborov na zoznam slov</translation>
    </message>
    <message>
        <source>the spreadsheet lacks its part &quot;%1&quot;</source>
        <translation>tabuľke chýba jej časť „%1“</translation>
    </message>
    <message>
        <source>the spreadsheet&apos;s part &quot;%1&quot; unpacks to more than %2 MB, too large for a word list</source>
        <translation>časť tabuľky „%1“ sa rozbalí na viac ako %2 MB, čo je priveľa na zoznam slov</translation>
    </message>
    <message>
        <source>the sheet has more than %1 rows, too many for a word list</source>
        <translation>hárok má viac ako %1 riadkov, priveľa na zoznam slov</translation>
    </message>
    <message>
        <source>the spreadsheet&apos;s part &quot;%1&quot; is damaged: %2</source>
        <translation>časť tabuľky „%1“ je poškodená: %2</translation>
    </message>
    <message>
        <source>the spreadsheet holds more than %1 texts, too many for a word list</source>
        <translation>tabuľka obsahuje viac ako %1 textov, priveľa na zoznam slov</translation>
    </message>
    <message>
        <source>the spreadsheet is damaged: a cell names a text it does not hold</source>
        <translation>tabuľka je poškodená: bunka odkazuje na text, ktorý v nej nie je</translation>
    </message>
    <message>
        <source>spreadsheets cannot be read: the zip library %1 is missing</source>
        <translation>tabuľky sa nedajú čítať: chýba knižnica zip %1</translation>
    </message>
</context>
</TS>
