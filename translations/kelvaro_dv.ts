<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
    <context>
        <name>Banner</name>
        <message>
            <source>EXPORT FAILED!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެކްސްޕޯޓް ކުރުން ނާކާމިޔާބު!</translation>
        </message>
        <message>
            <source>The trips could not be exported as a CSV file: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ދަތުރުތައް CSV ފައިލަކަށް އެކްސްޕޯޓް ކުރެވެން ނެތް: %1</translation>
        </message>
        <message>
            <source>Success!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކާމިޔާބު!</translation>
        </message>
        <message>
            <source>All the trips recorded on the database has been exported as a CSV file succesfully!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑޭޓާބޭސްގައި ރެކޯޑު ކުރެވިފައިވާ ހުރިހާ ދަތުރެއް ކާމިޔާބުކަމާއެކު CSV ފައިލަކަށް އެކްސްޕޯޓް ކުރެވިއްޖެ!</translation>
        </message>
    </context>
    <context>
        <name>History</name>
        <message numerus="yes">
            <source>%n trip(s)</source>
            <extracomment>A month card in the history: how many trips the month has</extracomment>
            <translation>
                <numerusform>%n ދަތުރު</numerusform>
                <numerusform>%n ދަތުރު</numerusform>
                <numerusform>%n ދަތުރު</numerusform>
            </translation>
        </message>
        <message>
            <source>Total Minutes: %1</source>
            <extracomment>A month card: the month's minutes</extracomment>
            <translation>ޖުމްލަ މިނެޓް: %1</translation>
        </message>
        <message>
            <source>Total %1
Expense %2
Profit %3</source>
            <extracomment>A month card, three lines: the fares, the expenses and their difference</extracomment>
            <translation>ޖުމްލަ %1
ޚަރަދު %2
ފައިދާ %3</translation>
        </message>
        <message>
            <source>ID: %1</source>
            <extracomment>A history row: the entry's number</extracomment>
            <translation>ނަންބަރު: %1</translation>
        </message>
        <message>
            <source>~ Expense ~</source>
            <extracomment>A history row: in place of the times, the entry is an expense</extracomment>
            <translation>~ ޚަރަދު ~</translation>
        </message>
        <message>
            <source>Start: %1 End: %2</source>
            <extracomment>A history row: the trip's start and end times</extracomment>
            <translation>ފެށުން: %1 ނިމުން: %2</translation>
        </message>
        <message>
            <source>Minutes: %1</source>
            <extracomment>A history row: the trip's minutes</extracomment>
            <translation>މިނެޓް: %1</translation>
        </message>
        <message numerus="yes">
            <source>, %n expense(s)</source>
            <extracomment>A month card in the history, after the trips: how many expenses the month has</extracomment>
            <translation>
                <numerusform>، %n ޚަރަދު</numerusform>
                <numerusform>، %n ޚަރަދު</numerusform>
                <numerusform>، %n ޚަރަދު</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Statement</name>
        <message numerus="yes">
            <source>%n trip(s)</source>
            <extracomment>The statement's header: how many trips the month has</extracomment>
            <translation>
                <numerusform>%n ދަތުރު</numerusform>
                <numerusform>%n ދަތުރު</numerusform>
                <numerusform>%n ދަތުރު</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>, %n expense(s)</source>
            <extracomment>The statement's header, after the trips: how many expenses the month has</extracomment>
            <translation>
                <numerusform>، %n ޚަރަދު</numerusform>
                <numerusform>، %n ޚަރަދު</numerusform>
                <numerusform>، %n ޚަރަދު</numerusform>
            </translation>
        </message>
    </context>
</TS>
