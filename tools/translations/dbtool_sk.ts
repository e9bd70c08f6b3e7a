<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>dbtool</name>
    <message>
        <source>%1: holds no word pairs; only a lesson is checked</source>
        <translation>%1: neobsahuje dvojice slov; kontroluje sa iba lekcia</translation>
    </message>
    <message>
        <source>English</source>
        <translation>angličtina</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>slovenčina</translation>
    </message>
    <message>
        <source>No English dictionary is installed (Debian package hunspell-en-us); English words are not checked.</source>
        <translation>Anglický slovník nie je nainštalovaný (balík Debianu hunspell-en-us); anglické slová sa nekontrolujú.</translation>
    </message>
    <message>
        <source>No Slovak dictionary is installed (Debian package hunspell-sk); Slovak words are not checked.</source>
        <translation>Slovenský slovník nie je nainštalovaný (balík Debianu hunspell-sk); slovenské slová sa nekontrolujú.</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <translation>riadok %1, %2: %3</translation>
    </message>
    <message>
        <source>Word pairs checked: %1, likely misspellings: %2</source>
        <translation>Skontrolované dvojice slov: %1, pravdepodobné preklepy: %2</translation>
    </message>
    <message>
        <source>Makes a dictation database from a text file of sentences, spoken by espeak-ng
(the same as &quot;Nový diktát…&quot; in Lexora&apos;s dictation window).

SENTENCES is UTF-8 text with one sentence a line (&quot;-&quot; reads standard input).
Blank lines are skipped, and spaces at either end of a line are dropped, since
the pupil has to type each sentence exactly as it is stored.

Each sentence is spoken by espeak-ng into a WAV file veta01.wav, veta02.wav ...
in SOUND_FOLDER (made when missing; files of the same names are replaced). By
default that is a folder named after FILE without its extension, beside FILE;
it must be inside the folder of FILE, since Lexora plays no sound from elsewhere.
FILE must not exist yet. It stores each sound file&apos;s path relative to the
folder of FILE, and Lexora looks such names up in its current folder: start
Lexora in the folder that holds FILE, or move FILE and its sound folder
together.

Options:
  --voice VOICE  the espeak-ng voice (default en; see &quot;espeak-ng --voices&quot;)
  --speed WORDS  words a minute, 80 to 450 (default 140, slower than speech)

Speaks through the espeak-ng library; its voices come with the Debian package
espeak-ng-data. When a sentence cannot be spoken the command stops and no
database is made.

Examples:
  dbtool dictation lekcia1.dat vety.txt
  dbtool dictation lekcia1.dat vety.txt zvuky --voice en-us --speed 120</source>
        <translation>Vytvorí databázu diktátu z textového súboru viet, ktoré nahovorí espeak-ng
(to isté ako „Nový diktát…“ v okne diktátu programu Lexora).

SENTENCES je text v UTF-8, jedna veta na riadok („-“ číta štandardný vstup).
Prázdne riadky sa preskočia a medzery na oboch koncoch riadka sa vynechajú,
lebo žiak musí každú vetu napísať presne tak, ako je uložená.

Každú vetu nahovorí espeak-ng do súboru WAV veta01.wav, veta02.wav ...
v priečinku SOUND_FOLDER (ak chýba, vytvorí sa; súbory rovnakých mien sa
nahradia). Predvolene je to priečinok pomenovaný podľa FILE bez prípony,
vedľa FILE; musí byť vnútri priečinka FILE, lebo Lexora neprehrá zvuk
odinakiaľ. FILE ešte nesmie existovať. Cestu ku každému zvuku ukladá
relatívne k priečinku FILE a Lexora také mená hľadá vo svojom aktuálnom
priečinku: spustite Lexoru v priečinku s FILE alebo presúvajte FILE
spolu s jeho priečinkom zvukov.

Voľby:
  --voice VOICE  hlas espeak-ng (predvolený en; pozri „espeak-ng --voices“)
  --speed WORDS  slov za minútu, 80 až 450 (predvolene 140, pomalšie než reč)

Hovorí cez knižnicu espeak-ng; jej hlasy prináša balík Debianu
espeak-ng-data. Keď sa veta nedá nahovoriť, príkaz skončí a databáza
sa nevytvorí.

Príklady:
  dbtool dictation lekcia1.dat vety.txt
  dbtool dictation lekcia1.dat vety.txt zvuky --voice en-us --speed 120</translation>
    </message>
    <message>
        <source>%1: already exists; choose a new name</source>
        <translation>%1: už existuje; zvoľte nové meno</translation>
    </message>
    <message>
        <source>%1: the folder %2 does not exist</source>
        <translation>%1: priečinok %2 neexistuje</translation>
    </message>
    <message>
        <source>%1: the database names its sound files as text, so this name must be UTF-8; choose another</source>
        <translation>%1: databáza ukladá mená zvukových súborov ako text, preto musí byť toto meno v UTF-8; zvoľte iné</translation>
    </message>
    <message>
        <source>espeak-ng voice</source>
        <translation>hlas espeak-ng</translation>
    </message>
    <message>
        <source>words a minute</source>
        <translation>slov za minútu</translation>
    </message>
    <message>
        <source>--speed takes a number from %1 to %2</source>
        <translation>--speed berie číslo od %1 do %2</translation>
    </message>
    <message>
        <source>--voice needs a voice name</source>
        <translation>--voice potrebuje meno hlasu</translation>
    </message>
    <message>
        <source>%1: holds no sentence</source>
        <translation>%1: neobsahuje žiadnu vetu</translation>
    </message>
    <message>
        <source>%1: the sound folder must be inside the folder of %2, where Lexora looks for the sounds</source>
        <translation>%1: priečinok zvukov musí byť vnútri priečinka súboru %2, kde Lexora zvuky hľadá</translation>
    </message>
    <message>
        <source>espeak-ng cannot speak with the voice %1; its voices come with the package espeak-ng-data (see &quot;espeak-ng --voices&quot;)</source>
        <translation>espeak-ng nevie hovoriť hlasom %1; jeho hlasy prináša balík espeak-ng-data (pozri „espeak-ng --voices“)</translation>
    </message>
    <message>
        <source>%1: dictation file made with %2 sentences, spoken into %3</source>
        <translation>%1: súbor diktátu vytvorený, viet: %2, nahovorené do %3</translation>
    </message>
    <message>
        <source>Writes the rows of a database file as CSV or TSV text with a header line.

Without OUTPUT, or with &quot;-&quot;, the text goes to standard output. An OUTPUT ending in
.tsv gets tabs, any other commas. Null is written as an empty field, empty text
as &quot;&quot;, so the text imports back unchanged. Hangman files are written as their
seven stored fields 1 to 7.

Options:
  --separator CHAR  the field separator: one character, tab, comma or semicolon
  --force           replace OUTPUT when it exists

Examples:
  dbtool export lekcia1.ang lekcia1.csv
  dbtool export zvierata.man zvierata.tsv
  dbtool export rsp.dat --separator &apos;;&apos;</source>
        <translation>Zapíše riadky databázového súboru ako text CSV alebo TSV s hlavičkou.

Bez OUTPUT alebo s „-“ ide text na štandardný výstup. OUTPUT s koncovkou .tsv
dostane tabulátory, každý iný čiarky. Null sa zapíše ako prázdne pole, prázdny
text ako &quot;&quot;, takže sa text dá nezmenený znova načítať. Súbory obesenca sa
zapíšu ako ich sedem uložených polí 1 až 7.

Voľby:
  --separator CHAR  oddeľovač polí: jeden znak, tab, comma (čiarka) alebo
                    semicolon (bodkočiarka)
  --force           nahradiť OUTPUT, ak existuje

Príklady:
  dbtool export lekcia1.ang lekcia1.csv
  dbtool export zvierata.man zvierata.tsv
  dbtool export rsp.dat --separator &apos;;&apos;</translation>
    </message>
    <message>
        <source>%1: already exists (--force replaces it)</source>
        <translation>%1: už existuje (--force ho nahradí)</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: nedá sa zapísať: %2</translation>
    </message>
    <message>
        <source>replace OUTPUT</source>
        <translation>nahradiť OUTPUT</translation>
    </message>
    <message>
        <source>index line %1 has not three fields</source>
        <translation>riadok indexu %1 nemá tri polia</translation>
    </message>
    <message>
        <source>index line %1: the offset and length are not numbers in base 64</source>
        <translation>riadok indexu %1: posun a dĺžka nie sú čísla v sústave so základom 64</translation>
    </message>
    <message>
        <source>index line %1 points outside the dictionary</source>
        <translation>riadok indexu %1 ukazuje mimo slovníka</translation>
    </message>
    <message>
        <source>Makes a new dictionary file from a FreeDict dictionary in dictd format.

INDEX is the dictionary&apos;s .index file and DICT its .dict file, uncompressed
(&quot;-&quot; reads standard input). The headwords go to Cesky and their translations
to Anglicky, one row for each translation of a comma-separated list. The
pronunciation after a headword and the numbers of senses are left out.
The Slovak-English dictionary stores every letter š as Š in its headwords;
they are read back as š. FILE must not exist yet.

Example (Debian&apos;s package dict-freedict-slk-eng):
  zcat /usr/share/dictd/freedict-slk-eng.dict.dz &gt; slk-eng.dict
  dbtool freedict data/Slovnik.slo /usr/share/dictd/freedict-slk-eng.index slk-eng.dict</source>
        <translation>Vytvorí nový súbor slovníka zo slovníka FreeDict vo formáte dictd.

INDEX je súbor .index slovníka a DICT jeho súbor .dict, nekomprimovaný
(„-“ číta štandardný vstup). Heslá idú do stĺpca Cesky a ich preklady do
stĺpca Anglicky, jeden riadok pre každý preklad zo zoznamu oddeleného
čiarkami. Výslovnosť za heslom a čísla významov sa vynechajú.
Slovensko-anglický slovník ukladá v heslách každé písmeno š ako Š; načítajú
sa späť ako š. FILE ešte nesmie existovať.

Príklad (balík Debianu dict-freedict-slk-eng):
  zcat /usr/share/dictd/freedict-slk-eng.dict.dz &gt; slk-eng.dict
  dbtool freedict data/Slovnik.slo /usr/share/dictd/freedict-slk-eng.index slk-eng.dict</translation>
    </message>
    <message>
        <source>%1: no entries; nothing made</source>
        <translation>%1: žiadne heslá; nič sa nevytvorilo</translation>
    </message>
    <message>
        <source>%1: dictionary file made with %2 rows</source>
        <translation>%1: súbor slovníka vytvorený, riadkov: %2</translation>
    </message>
    <message>
        <source>Explains every command, or the one named.

&quot;dbtool --help&quot; is the same as &quot;dbtool help&quot;, and &quot;dbtool COMMAND --help&quot;
the same as &quot;dbtool help COMMAND&quot;.

Examples:
  dbtool help
  dbtool help create</source>
        <translation>Vysvetlí všetky príkazy alebo ten pomenovaný.

„dbtool --help“ je to isté ako „dbtool help“ a „dbtool PRÍKAZ --help“
to isté ako „dbtool help PRÍKAZ“.

Príklady:
  dbtool help
  dbtool help create</translation>
    </message>
    <message>
        <source>dbtool makes and reads the database files of Lexora and Tarvik: vocabulary,
hangman, dictation, dictionary and postal-code files (SQLite).

usage: dbtool COMMAND ARGUMENTS...

Commands:
</source>
        <translation>dbtool vytvára a číta databázové súbory programov Lexora a Tarvik: súbory
slovíčok, obesenca, diktátov, slovníka a poštových smerovacích čísel (SQLite).

použitie: dbtool PRÍKAZ ARGUMENTY...

Príkazy:
</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>neznámy príkaz „%1“</translation>
    </message>
    <message>
        <source>Shows a database file&apos;s kind, whether this suite made it, and its row counts.

A file made by dbtool carries the suite&apos;s application id and its kind. Any
other SQLite file is foreign: the programs still open it when it has the
table they need, and info says which kind of rows it takes.

Example:
  dbtool info lekcia1.ang
prints
  kind: vocabulary
  ours: yes
  table Anglictina: 24 rows</source>
        <translation>Ukáže druh databázového súboru, či ho vytvorili tieto programy, a počty riadkov.

Súbor vytvorený nástrojom dbtool nesie identifikátor týchto programov a svoj
druh. Každý iný súbor SQLite je cudzí: programy ho aj tak otvoria, ak má
tabuľku, ktorú potrebujú, a info povie, aký druh riadkov prijíma.

Príklad:
  dbtool info lekcia1.ang
vypíše
  druh: vocabulary
  náš: áno
  tabuľka Anglictina: riadkov 24</translation>
    </message>
    <message>
        <source>foreign (read as %1)</source>
        <translation>cudzí (číta sa ako %1)</translation>
    </message>
    <message>
        <source>foreign (has no table of the suite)</source>
        <translation>cudzí (nemá žiadnu tabuľku týchto programov)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>made by another ICU version (dbtool upgrade makes it anew)</source>
        <translation>vytvorené inou verziou ICU (dbtool upgrade ho vytvorí nanovo)</translation>
    </message>
    <message>
        <source>no, made by an earlier dbtool (dbtool upgrade adds it)</source>
        <translation>nie, vytvoril ho starší dbtool (dbtool upgrade ho doplní)</translation>
    </message>
    <message>
        <source>kind: %1</source>
        <translation>druh: %1</translation>
    </message>
    <message>
        <source>ours: %1</source>
        <translation>náš: %1</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>table %1: %2 rows</source>
        <translation>tabuľka %1: riadkov %2</translation>
    </message>
    <message>
        <source>saved query %1</source>
        <translation>uložený dopyt %1</translation>
    </message>
    <message>
        <source>alphabetical order: %1</source>
        <translation>abecedné poradie: %1</translation>
    </message>
    <message>
        <source>Makes a new database file from KVTML files, KDE&apos;s vocabulary format.

KVTML files (version 2) come from KDE&apos;s learning programs: Parley, KWordQuiz,
KHangMan. Debian&apos;s package kdeedu-kvtml-data installs word lists in
/usr/share/apps/kvtml.

KIND is hangman, vocabulary or dictionary; FILE must not exist yet.
  hangman     keeps the words of one to six letters a to z, each with its
              comment as the clue (words without a comment get no clue)
  vocabulary  reads files with two languages: English goes to Anglicky,
  dictionary  Slovak (else Czech, else the other language) to Cesky
Entries that do not fit are skipped, and an entry read before is kept once.
A file that cannot be read stops the command, and no file is made.

--pair  reads two INPUT files of one language each, such as KDE&apos;s word lists
        of one name in two languages, for a vocabulary or dictionary file:
        the entries of both with the same id make one pair. An entry
        without its partner is skipped.

Examples:
  dbtool kvtml hangman slova.man /usr/share/apps/kvtml/en/*.kvtml
  dbtool kvtml vocabulary lekcia1.ang lekcia1.kvtml
  dbtool kvtml vocabulary lahke.ang --pair /usr/share/apps/kvtml/en/easy.kvtml \
        /usr/share/apps/kvtml/sk/easy.kvtml</source>
        <translation>Vytvorí nový databázový súbor zo súborov KVTML, formátu slovíčok KDE.

Súbory KVTML (verzie 2) pochádzajú z výukových programov KDE: Parley,
KWordQuiz, KHangMan. Balík Debianu kdeedu-kvtml-data inštaluje zoznamy slov
do /usr/share/apps/kvtml.

KIND je hangman (obesenec), vocabulary (slovíčka) alebo dictionary (slovník);
FILE ešte nesmie existovať.
  hangman     ponechá slová s jedným až šiestimi písmenami a až z, každé
              s poznámkou ako nápovedou (slová bez poznámky sú bez nápovedy)
  vocabulary  číta súbory s dvoma jazykmi: angličtina ide do Anglicky,
  dictionary  slovenčina (inak čeština, inak druhý jazyk) do Cesky
Položky, ktoré sa nehodia, sa preskočia a už prečítaná položka sa uloží raz.
Súbor, ktorý sa nedá prečítať, príkaz zastaví a žiadny súbor sa nevytvorí.

--pair  číta dva súbory INPUT, každý v jednom jazyku, napríklad zoznamy slov
        KDE rovnakého mena v dvoch jazykoch, pre súbor slovíčok alebo
        slovníka: položky oboch s rovnakým id tvoria dvojicu. Položka bez
        partnera sa preskočí.

Príklady:
  dbtool kvtml hangman slova.man /usr/share/apps/kvtml/en/*.kvtml
  dbtool kvtml vocabulary lekcia1.ang lekcia1.kvtml
  dbtool kvtml vocabulary lahke.ang --pair /usr/share/apps/kvtml/en/easy.kvtml \
        /usr/share/apps/kvtml/sk/easy.kvtml</translation>
    </message>
    <message>
        <source>Pair two files of one language each by entry id.</source>
        <translation>Spáruje dva súbory, každý v jednom jazyku, podľa id položiek.</translation>
    </message>
    <message>
        <source>KIND must be hangman, vocabulary or dictionary</source>
        <translation>KIND musí byť hangman, vocabulary alebo dictionary</translation>
    </message>
    <message>
        <source>--pair takes two INPUT files for a vocabulary or dictionary file</source>
        <translation>--pair berie dva súbory INPUT pre súbor slovíčok alebo slovníka</translation>
    </message>
    <message>
        <source>no entry of the KVTML files fits a %1 file; nothing made</source>
        <translation>žiadna položka súborov KVTML sa nehodí do súboru %1; nič sa nevytvorilo</translation>
    </message>
    <message>
        <source>%1: %2 rows from %3 files (%4 skipped, %5 repeated)</source>
        <translation>%1: riadkov %2 zo súborov: %3 (preskočené: %4, opakované: %5)</translation>
    </message>
    <message>
        <source>Sets the lesson&apos;s own password for the hidden answer (&quot;Pomoc&quot;).

With it, Lexora asks for this password when &quot;Pomoc&quot; is pressed in this
lesson; the peek password of the user&apos;s settings does not unlock it. Only a
salted hash is kept, in a small table of the lesson file; its words are left
as they are, and older programs still read them.

The passwords are read from standard input, one line each, so that they
never stand on a command line. At a terminal they are not shown, and the new
one is asked for twice. When the lesson has a password, the current one is
asked for first (from a pipe: its line comes before the new one&apos;s).
--remove takes the password away: the lesson behaves as one without it.

Examples:
  dbtool lesson-password lekcia1.ang
  printf &apos;%s\n&apos; &apos;nové heslo&apos; | dbtool lesson-password lekcia1.ang
  dbtool lesson-password lekcia1.ang --remove</source>
        <translation>Nastaví vlastné heslo lekcie na zobrazenie skrytej odpovede („Pomoc“).

S ním sa Lexora pri stlačení „Pomoc“ v tejto lekcii pýta na toto heslo; heslo
z nastavení používateľa ju neodomkne. Uloží sa iba osolený odtlačok, v malej
tabuľke súboru lekcie; jej slová ostanú, ako sú, a staršie programy ich
stále prečítajú.

Heslá sa čítajú zo štandardného vstupu, každé na jednom riadku, aby nikdy
neboli na príkazovom riadku. V termináli sa nezobrazujú a nové sa pýta
dvakrát. Ak lekcia heslo má, najprv sa pýta súčasné (z rúry: jeho riadok
ide pred riadkom nového).
--remove heslo odstráni: lekcia sa správa ako lekcia bez neho.

Príklady:
  dbtool lesson-password lekcia1.ang
  printf &apos;%s\n&apos; &apos;nové heslo&apos; | dbtool lesson-password lekcia1.ang
  dbtool lesson-password lekcia1.ang --remove</translation>
    </message>
    <message>
        <source>%1: the lesson&apos;s password is damaged; it is replaced</source>
        <translation>%1: heslo lekcie je poškodené; nahradí sa</translation>
    </message>
    <message>
        <source>Current lesson password: </source>
        <translation>Súčasné heslo lekcie: </translation>
    </message>
    <message>
        <source>%1: the password is wrong; nothing was changed</source>
        <translation>%1: heslo je nesprávne; nič sa nezmenilo</translation>
    </message>
    <message>
        <source>take the lesson&apos;s password away</source>
        <translation>odstrániť heslo lekcie</translation>
    </message>
    <message>
        <source>The lesson has no password.</source>
        <translation>Lekcia nemá heslo.</translation>
    </message>
    <message>
        <source>The lesson&apos;s password is removed.</source>
        <translation>Heslo lekcie je odstránené.</translation>
    </message>
    <message>
        <source>New lesson password: </source>
        <translation>Nové heslo lekcie: </translation>
    </message>
    <message>
        <source>the password must not be empty; nothing was changed</source>
        <translation>heslo nesmie byť prázdne; nič sa nezmenilo</translation>
    </message>
    <message>
        <source>The lesson&apos;s password is set: &quot;Pomoc&quot; in Lexora asks for it in this lesson.</source>
        <translation>Heslo lekcie je nastavené: „Pomoc“ sa v Lexore v tejto lekcii na neho pýta.</translation>
    </message>
    <message>
        <source>no command given; &quot;dbtool --help&quot; lists them</source>
        <translation>chýba príkaz; „dbtool --help“ ich vypíše</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; &quot;dbtool --help&quot; lists them</source>
        <translation>neznámy príkaz „%1“; „dbtool --help“ vypíše príkazy</translation>
    </message>
    <message>
        <source>standard input cannot be read: %1</source>
        <translation>štandardný vstup sa nedá čítať: %1</translation>
    </message>
    <message>
        <source>Again: </source>
        <translation>Znova: </translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed</source>
        <translation>heslá sa líšia; nič sa nezmenilo</translation>
    </message>
    <message>
        <source>Sets the password with which Lexora shows the hidden answer (&quot;Pomoc&quot;).

The new password is read from standard input, one line, so that it never
stands on a command line; at a terminal it is asked for twice and not
shown. Letter case and spaces count. Only a salted hash is kept, in the
trainer&apos;s settings file in the user&apos;s configuration folder
(~/.config/Lexora/trainer.conf). --reset forgets the password set, and
the default password &quot;tabun&quot; applies again.

Examples:
  dbtool peek-password
  printf &apos;%s\n&apos; &apos;nové heslo&apos; | dbtool peek-password
  dbtool peek-password --reset</source>
        <translation>Nastaví heslo, s ktorým Lexora ukáže skrytú odpoveď („Pomoc“).

Nové heslo sa číta zo štandardného vstupu, jeden riadok, aby nikdy nebolo na
príkazovom riadku; v termináli sa pýta dvakrát a nezobrazuje sa. Veľkosť
písmen aj medzery sa počítajú. Uloží sa iba osolený odtlačok, v súbore
nastavení programu v priečinku nastavení používateľa
(~/.config/Lexora/trainer.conf). --reset nastavené heslo zabudne a znova
platí predvolené heslo „tabun“.

Príklady:
  dbtool peek-password
  printf &apos;%s\n&apos; &apos;nové heslo&apos; | dbtool peek-password
  dbtool peek-password --reset</translation>
    </message>
    <message>
        <source>go back to the default password</source>
        <translation>vrátiť predvolené heslo</translation>
    </message>
    <message>
        <source>The peek password is &quot;%1&quot; again.</source>
        <translation>Heslo na odpoveď je znova „%1“.</translation>
    </message>
    <message>
        <source>New peek password: </source>
        <translation>Nové heslo na odpoveď: </translation>
    </message>
    <message>
        <source>The new peek password is set in %1.</source>
        <translation>Nové heslo na odpoveď je nastavené v %1.</translation>
    </message>
    <message>
        <source>Brings a dictionary or postal-code file up to date, in place.

Files made by an earlier dbtool sort a clicked column by the letters&apos; codes,
so that &quot;Ábelová&quot; comes after &quot;Zvolen&quot;. Upgraded, they sort it in the Slovak
alphabetical order (a, á, ä, b, c, č, ..., h, ch, i, ..., z, ž), the English
column in the English order. A new version of the system&apos;s ICU library may
change the order of a few letters; upgrade such a file again.

Every row stays as it was. The work is done in one transaction: when it
fails, the file is left as it was. A file whose table has columns, indexes
or triggers of its own is refused, since the upgrade would lose them.

Example:
  dbtool upgrade rsp.dat</source>
        <translation>Aktualizuje súbor slovníka alebo poštových smerovacích čísel na mieste.

Súbory zo staršieho nástroja dbtool triedia kliknutý stĺpec podľa kódov
písmen, takže „Ábelová“ príde až za „Zvolen“. Po aktualizácii ho triedia
v slovenskom abecednom poradí (a, á, ä, b, c, č, ..., h, ch, i, ..., z, ž),
anglický stĺpec v anglickom. Nová verzia systémovej knižnice ICU môže
zmeniť poradie niekoľkých písmen; taký súbor aktualizujte znova.

Každý riadok ostane, ako bol. Práca prebehne v jednej transakcii: ak zlyhá,
súbor ostane, ako bol. Súbor, ktorého tabuľka má vlastné stĺpce, indexy
alebo spúšťače, sa odmietne, lebo aktualizácia by ich stratila.

Príklad:
  dbtool upgrade rsp.dat</translation>
    </message>
    <message>
        <source>%1: already up to date</source>
        <translation>%1: už je aktuálny</translation>
    </message>
    <message>
        <source>%1: upgraded</source>
        <translation>%1: aktualizovaný</translation>
    </message>
    <message>
        <source>cannot write the settings file %1: %2</source>
        <translation>súbor nastavení %1 sa nedá zapísať: %2</translation>
    </message>
    <message>
        <source>the password must not be empty</source>
        <translation>heslo nesmie byť prázdne</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>priečinok %1 sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>--separator takes one character (not a quote), tab, comma or semicolon</source>
        <translation>--separator berie jeden znak (nie úvodzovky), tab, comma (čiarka) alebo semicolon (bodkočiarka)</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátore</translation>
    </message>
    <message>
        <source>--columns takes %1,%2 or %2,%1 for word pairs</source>
        <translation>--columns berie pre dvojice slov %1,%2 alebo %2,%1</translation>
    </message>
    <message>
        <source>the fields were split at %1; if the file separates them by another character, name it, for example --separator &apos;;&apos; (a field holding the separator goes in double quotes)</source>
        <translation>polia sa rozdelili pri %1; ak ich súbor oddeľuje iným znakom, uveďte ho, napríklad --separator &apos;;&apos; (pole, ktoré oddeľovač obsahuje, patrí do úvodzoviek)</translation>
    </message>
    <message>
        <source>line %1: %2 fields, but a word pair has 2: %3</source>
        <translation>riadok %1: polí je %2, ale dvojica slov má 2: %3</translation>
    </message>
    <message>
        <source>line %1: one column only, but a word pair has 2: %2</source>
        <translation>riadok %1: iba jeden stĺpec, ale dvojica slov má 2: %2</translation>
    </message>
    <message>
        <source>standard output: cannot be written: %1</source>
        <translation>štandardný výstup: nedá sa zapisovať: %1</translation>
    </message>
    <message>
        <source>%1: %2
usage: dbtool %1 %3
(see &quot;dbtool help %1&quot;)</source>
        <translation>%1: %2
použitie: dbtool %1 %3
(pozri „dbtool help %1“)</translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation>primálo argumentov</translation>
    </message>
    <message>
        <source>too many arguments</source>
        <translation>priveľa argumentov</translation>
    </message>
    <message>
        <source>field separator</source>
        <translation>oddeľovač polí</translation>
    </message>
    <message>
        <source>the first line is a header</source>
        <translation>prvý riadok je hlavička</translation>
    </message>
    <message>
        <source>the first line is data</source>
        <translation>prvý riadok sú údaje</translation>
    </message>
    <message>
        <source>the input&apos;s columns</source>
        <translation>stĺpce vstupu</translation>
    </message>
    <message>
        <source>the first row names the columns and is not a word pair</source>
        <translation>prvý riadok pomenúva stĺpce a nie je dvojicou slov</translation>
    </message>
    <message>
        <source>the Slovak words are in the first column</source>
        <translation>slovenské slová sú v prvom stĺpci</translation>
    </message>
    <message numerus="yes">
        <source>values whose spaces at the ends were removed: %n</source>
        <translation>
            <numerusform>hodnoty, ktorým sa odstránili medzery na koncoch: %n</numerusform>
            <numerusform>hodnoty, ktorým sa odstránili medzery na koncoch: %n</numerusform>
            <numerusform>hodnoty, ktorým sa odstránili medzery na koncoch: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>rows left out with one side empty: %n (lines %1)</source>
        <translation>
            <numerusform>vynechané riadky s jednou prázdnou stranou: %n (riadky %1)</numerusform>
            <numerusform>vynechané riadky s jednou prázdnou stranou: %n (riadky %1)</numerusform>
            <numerusform>vynechané riadky s jednou prázdnou stranou: %n (riadky %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>repeated pairs left out: %n (lines %1)</source>
        <translation>
            <numerusform>vynechané opakované dvojice: %n (riadky %1)</numerusform>
            <numerusform>vynechané opakované dvojice: %n (riadky %1)</numerusform>
            <numerusform>vynechané opakované dvojice: %n (riadky %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: je priečinok</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nedá sa čítať: %2</translation>
    </message>
    <message>
        <source>Makes a new database file, empty or filled from a word list or CSV/TSV text.

KIND is one of:
  vocabulary  word pairs for the quiz (offered as *.ang)
  hangman     words of up to six letters, each with a clue (*.man)
  dictation   sentences and their sound files (*.dat)
  dictionary  the dictionary data/Slovnik.slo, with its saved queries
  postcodes   the postal codes rsp.dat, with its saved queries
FILE must not exist yet. Without INPUT the new file is empty.

INPUT is text, one row a line (&quot;-&quot; reads standard input), in UTF-8 (with or
without BOM), UTF-16 with BOM, or Windows-1250. Its fields are separated by
commas, semicolons or tabs: the one that splits its first lines into columns
is taken (tabs for a name ending in .tsv), unless --separator names it.
For vocabulary, INPUT may also be a LibreOffice (.ods) or Excel (.xlsx) file:
the first two non-empty columns of its first sheet are read. A row holds:
  vocabulary, dictionary  English word, Slovak word   (columns Anglicky, Cesky)
  dictation               sound file, sentence        (Anglicky, Cesky)
  postcodes               postal code, town           (Anglicky, Cesky)
  hangman                 word, clue (the word has one to six letters),
                          or the seven stored fields 1, 2, 3, 4, 5, 6, 7
A field holding the separator, a quote or a line break is put in double quotes,
and a quote inside it is doubled (&quot;&quot;). An empty field is Null; &quot;&quot; is empty text.

A vocabulary word list is read as a teacher writes it: spaces at the ends of a
word are removed (inner spaces stay), rows with one side empty and repeated
pairs are left out, and the command says which lines it left out. A first row
that names the columns is a header: Anglicky, Angličtina, English, Slovensky,
Slovenčina, Česky, slovo, preklad, word, translation ... in any case, with or
without accents; when it names Slovak first, the columns are taken that way.
For the other kinds a first line naming the columns (Anglicky,Cesky or
word,clue or 1,...,7, in any order and letter case) is a header, and the rows
follow its order.

Options:
  --separator CHAR  the field separator: one character, tab, comma or semicolon
  --header          the first line is a header, even when it names no column
  --no-header       the first line is data, even when it names the columns
  --columns LIST    the input&apos;s columns in order, for example Cesky,Anglicky

A bad line stops the command with its line number and what to change, and no
file is made.

Examples:
  dbtool create vocabulary lekcia1.ang
  dbtool create vocabulary lekcia1.ang lekcia1.csv
  dbtool create vocabulary lekcia2.ang lekcia2.xlsx
  dbtool create hangman zvierata.man zvierata.tsv
  dbtool create postcodes rsp.dat psc.csv --separator &apos;;&apos; --header --columns Cesky,Anglicky</source>
        <translation>Vytvorí nový databázový súbor, prázdny alebo naplnený zo zoznamu slov či textu CSV/TSV.

KIND je jeden z druhov:
  vocabulary  dvojice slov na skúšanie (ponúkané ako *.ang)
  hangman     slová s najviac šiestimi písmenami, každé s nápovedou (*.man)
  dictation   vety a ich zvukové súbory (*.dat)
  dictionary  slovník data/Slovnik.slo s jeho uloženými dopytmi
  postcodes   poštové smerovacie čísla rsp.dat s ich uloženými dopytmi
FILE ešte nesmie existovať. Bez INPUT je nový súbor prázdny.

INPUT je text, jeden riadok tabuľky na riadok („-“ číta štandardný vstup),
v UTF-8 (s BOM aj bez neho), UTF-16 s BOM alebo Windows-1250. Polia oddeľujú
čiarky, bodkočiarky alebo tabulátory: vezme sa ten, ktorý rozdelí prvé riadky
na stĺpce (tabulátory pri mene s koncovkou .tsv), ak ho neurčí --separator.
Pri slovíčkach môže byť INPUT aj súbor LibreOffice (.ods) alebo Excel (.xlsx):
prečítajú sa prvé dva neprázdne stĺpce jeho prvého hárka. Riadok obsahuje:
  vocabulary, dictionary  anglické slovo, slovenské slovo (stĺpce Anglicky, Cesky)
  dictation               zvukový súbor, vetu          (Anglicky, Cesky)
  postcodes               PSČ, obec                    (Anglicky, Cesky)
  hangman                 slovo, nápovedu (slovo má jedno až šesť písmen)
                          alebo sedem uložených polí 1, 2, 3, 4, 5, 6, 7
Pole s oddeľovačom, úvodzovkami alebo koncom riadka patrí do úvodzoviek
a úvodzovky v ňom sa zdvojujú (&quot;&quot;). Prázdne pole je Null; &quot;&quot; je prázdny text.

Zoznam slovíčok sa číta tak, ako ho učiteľka píše: medzery na koncoch slova sa
odstránia (vnútorné ostanú), riadky s jednou prázdnou stranou a opakované
dvojice sa vynechajú a príkaz povie, ktoré riadky vynechal. Prvý riadok,
ktorý pomenúva stĺpce, je hlavička: Anglicky, Angličtina, English, Slovensky,
Slovenčina, Česky, slovo, preklad, word, translation ... v akejkoľvek
veľkosti písmen, s diakritikou aj bez nej; keď uvádza slovenčinu prvú,
stĺpce sa vezmú v tomto poradí.
Pri ostatných druhoch je hlavičkou prvý riadok, ktorý pomenúva stĺpce
(Anglicky,Cesky alebo word,clue alebo 1,...,7, v ľubovoľnom poradí a veľkosti
písmen), a riadky sa riadia jeho poradím.

Voľby:
  --separator CHAR  oddeľovač polí: jeden znak, tab, comma (čiarka) alebo
                    semicolon (bodkočiarka)
  --header          prvý riadok je hlavička, aj keď nepomenúva žiadny stĺpec
  --no-header       prvý riadok sú údaje, aj keď pomenúva stĺpce
  --columns LIST    stĺpce vstupu v poradí, napríklad Cesky,Anglicky

Chybný riadok príkaz zastaví s číslom riadka a s tým, čo treba zmeniť,
a žiadny súbor sa nevytvorí.

Príklady:
  dbtool create vocabulary lekcia1.ang
  dbtool create vocabulary lekcia1.ang lekcia1.csv
  dbtool create vocabulary lekcia2.ang lekcia2.xlsx
  dbtool create hangman zvierata.man zvierata.tsv
  dbtool create postcodes rsp.dat psc.csv --separator &apos;;&apos; --header --columns Cesky,Anglicky</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; choose %2</source>
        <translation>neznámy druh „%1“; zvoľte %2</translation>
    </message>
    <message>
        <source>%1: %2 file made with %3 rows</source>
        <translation>%1: súbor %2 vytvorený, riadkov: %3</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (the file is left as it was), 2 wrong command line.
</source>
        <translation>Návratový kód: 0 hotovo, 1 zlyhanie (súbor ostal, ako bol), 2 chybný príkazový riadok.
</translation>
    </message>
    <message>
        <source>Adds the rows of a word list or CSV/TSV text to an existing database file.

FILE is a file of any kind, or another SQLite file that has the table
Anglictina (word pairs) or zamestnanci (hangman). INPUT and the options are as
for &quot;create&quot;: a vocabulary file also takes .ods and .xlsx word lists, read
by the same rules, and pairs the file holds already are not added again (the
command says how many). The rows are added in one transaction: a bad line is
reported with its number and what to change, and the file is left as it was.

Examples:
  dbtool import lekcia1.ang nove-slova.csv
  dbtool import lekcia1.ang nove-slova.ods
  dbtool import data/Slovnik.slo - --separator tab &lt; slova.txt</source>
        <translation>Pridá riadky zoznamu slov alebo textu CSV/TSV do existujúceho databázového súboru.

FILE je súbor ľubovoľného druhu alebo iný súbor SQLite, ktorý má tabuľku
Anglictina (dvojice slov) alebo zamestnanci (obesenec). INPUT a voľby sú ako
pri „create“: súbor slovíčok prijme aj zoznamy slov .ods a .xlsx, čítané
podľa rovnakých pravidiel, a dvojice, ktoré súbor už má, sa znova nepridajú
(príkaz povie, koľko ich bolo). Riadky sa pridajú v jednej transakcii: chybný
riadok sa ohlási s jeho číslom a s tým, čo treba zmeniť, a súbor ostane, ako bol.

Príklady:
  dbtool import lekcia1.ang nove-slova.csv
  dbtool import lekcia1.ang nove-slova.ods
  dbtool import data/Slovnik.slo - --separator tab &lt; slova.txt</translation>
    </message>
    <message>
        <source>%1: %2 rows added</source>
        <translation>%1: pridané riadky: %2</translation>
    </message>
    <message numerus="yes">
        <source>pairs the file holds already, not added again: %n</source>
        <translation>
            <numerusform>dvojice, ktoré súbor už má, znova nepridané: %n</numerusform>
            <numerusform>dvojice, ktoré súbor už má, znova nepridané: %n</numerusform>
            <numerusform>dvojice, ktoré súbor už má, znova nepridané: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Lists the words of a lesson that are likely misspelt.

FILE is a lesson (.ang) or a word list: CSV or TSV text, or a LibreOffice
(.ods) or Excel (.xlsx) sheet, read as &quot;create&quot; reads it, with the same
options. English words are checked against the system&apos;s English dictionary
(Debian package hunspell-en-us or hunspell-en-gb), Slovak words against the
Slovak one (hunspell-sk). Each word the dictionary does not know is printed
with its line and language. A flag is a hint, not a fault: proper names and
rare words are flagged too, and the exit status is 0 all the same.

Examples:
  dbtool check lekcia1.ang
  dbtool check slovicka.csv --separator &apos;;&apos;
The first prints, for example:
  line 3, English: hause
  Word pairs checked: 24, likely misspellings: 1</source>
        <translation>Vypíše slová lekcie, ktoré sú pravdepodobne napísané s chybou.

FILE je lekcia (.ang) alebo zoznam slov: text CSV či TSV alebo hárok
LibreOffice (.ods) či Excel (.xlsx), prečítaný tak ako pri príkaze „create“,
s rovnakými voľbami. Anglické slová sa kontrolujú anglickým slovníkom systému
(balík Debianu hunspell-en-us alebo hunspell-en-gb), slovenské slovenským
(hunspell-sk). Každé slovo, ktoré slovník nepozná, sa vypíše s riadkom
a jazykom. Je to len upozornenie, nie chyba: označia sa aj vlastné mená
a zriedkavé slová a návratový kód je aj tak 0.

Príklady:
  dbtool check lekcia1.ang
  dbtool check slovicka.csv --separator &apos;;&apos;
Prvý vypíše napríklad:
  riadok 3, angličtina: hause
  Skontrolované dvojice slov: 24, pravdepodobné preklepy: 1</translation>
    </message>
    <message>
        <source>--header and --no-header exclude each other</source>
        <translation>--header a --no-header sa navzájom vylučujú</translation>
    </message>
</context>
</TS>
