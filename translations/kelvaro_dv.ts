<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
<context>
    <name>Banner</name>
    <message>
        <source>EXPORT FAILED!</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>އެކްސްޕޯޓް ނާކާމިޔާބު!</translation>
    </message>
    <message>
        <source>The trips could not be exported as a CSV file: %1</source>
        <translatorcomment>A banner&apos;s message: %1 says why</translatorcomment>
        <translation>ދަތުރުތައް CSV ފައިލަކަށް އެކްސްޕޯޓް ނުކުރެވުނު: %1</translation>
    </message>
    <message>
        <source>Success!</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ކާމިޔާބު!</translation>
    </message>
    <message>
        <source>All the trips recorded on the database has been exported as a CSV file succesfully!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ޑޭޓާބޭސްގައި ރެކޯޑުކުރެވިފައިވާ ހުރިހާ ދަތުރެއް ކާމިޔާބުކަމާއެކު CSV ފައިލަކަށް އެކްސްޕޯޓް ކުރެވިއްޖެ!</translation>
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
        <extracomment>A month card: the month&apos;s minutes</extracomment>
        <translation>ޖުމްލަ މިނެޓް: %1</translation>
    </message>
    <message>
        <source>Total %1
Expense %2
Profit %3</source>
        <extracomment>A month card, three lines: the income, the expenses and their difference</extracomment>
        <translation>ޖުމްލަ %1
ޚަރަދު %2
ފައިދާ %3</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <extracomment>A history row: the entry&apos;s number</extracomment>
        <translation>ނަންބަރު: %1</translation>
    </message>
    <message>
        <source>~ Expense ~</source>
        <extracomment>A history row: in place of the times, the entry is an expense</extracomment>
        <translation>~ ޚަރަދު ~</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <extracomment>A history row: the trip&apos;s start and end times</extracomment>
        <translation>ފެށުން: %1 ނިމުން: %2</translation>
    </message>
    <message>
        <source>Minutes: %1</source>
        <extracomment>A history row: the trip&apos;s minutes</extracomment>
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
        <extracomment>The statement&apos;s header: how many trips the month has</extracomment>
        <translation>
            <numerusform>%n ދަތުރު</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n expense(s)</source>
        <extracomment>The statement&apos;s header, after the trips: how many expenses the month has</extracomment>
        <translation>
            <numerusform>، %n ޚަރަދު</numerusform>
            <numerusform>، %n ޚަރަދު</numerusform>
            <numerusform>، %n ޚަރަދު</numerusform>
        </translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The statement&apos;s column heads (each wraps inside its narrow column)</extracomment>
        <translation>ނަ.</translation>
    </message>
    <message>
        <source>Date</source>
        <translatorcomment>A form field or column head: the entry&apos;s date</translatorcomment>
        <translation>ތާރީޚު</translation>
    </message>
    <message>
        <source>Details</source>
        <translatorcomment>A field or column head: the trip&apos;s or expense&apos;s details</translatorcomment>
        <translation>ތަފްޞީލު</translation>
    </message>
    <message>
        <source>Start</source>
        <translatorcomment>A button or column head: the trip&apos;s start</translatorcomment>
        <translation>ފެށުން</translation>
    </message>
    <message>
        <source>End</source>
        <translatorcomment>A column head: the trip&apos;s end</translatorcomment>
        <translation>ނިމުން</translation>
    </message>
    <message>
        <source>Day min</source>
        <translatorcomment>A column head: the trip&apos;s day minutes</translatorcomment>
        <translation>ދުވާލު މިނެޓް</translation>
    </message>
    <message>
        <source>Night min</source>
        <translatorcomment>A column head: the trip&apos;s night minutes</translatorcomment>
        <translation>ރޭގަނޑު މިނެޓް</translation>
    </message>
    <message>
        <source>Amount (MVR)</source>
        <translatorcomment>A field or the statement&apos;s column head: the amount in rufiyaa</translatorcomment>
        <translation>އަދަދު (MVR)</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>A statement row&apos;s last cell: the trip&apos;s fare was paid, or not yet</extracomment>
        <translation>ދައްކާފައި</translation>
    </message>
    <message>
        <source>Expense</source>
        <extracomment>A statement row&apos;s last cell: the entry is an expense</extracomment>
        <translation>ޚަރަދު</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translatorcomment>A statement row&apos;s last cell: the trip&apos;s fare is not paid yet</translatorcomment>
        <translation>ނުދައްކާ</translation>
    </message>
    <message>
        <source>Income</source>
        <extracomment>The statement&apos;s totals of the month, each with its figure</extracomment>
        <translation>އާމްދަނީ</translation>
    </message>
    <message>
        <source>Profit</source>
        <translatorcomment>A chart or total caption: income less expense</translatorcomment>
        <translation>ފައިދާ</translation>
    </message>
    <message>
        <source>Day minutes</source>
        <translatorcomment>The statement&apos;s totals: the month&apos;s day minutes</translatorcomment>
        <translation>ދުވާލު މިނެޓް</translation>
    </message>
    <message>
        <source>Night minutes</source>
        <translatorcomment>The statement&apos;s totals: the month&apos;s night minutes</translatorcomment>
        <translation>ރޭގަނޑު މިނެޓް</translation>
    </message>
    <message>
        <source>Monthly statement: %1</source>
        <extracomment>The statement&apos;s title; %1 is the month (&quot;August 2024&quot;)</extracomment>
        <translation>މަހުގެ ސްޓޭޓްމަންޓް: %1</translation>
    </message>
    <message>
        <source>Driver: %1</source>
        <extracomment>The statement&apos;s header lines: the driver&apos;s name, the vehicle&apos;s registration, the driver&apos;s code</extracomment>
        <translation>ޑްރައިވަރު: %1</translation>
    </message>
    <message>
        <source>Vehicle: %1</source>
        <translatorcomment>The statement&apos;s header: the vehicle&apos;s registration</translatorcomment>
        <translation>އުޅަނދު: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translatorcomment>The statement&apos;s header: the driver&apos;s TLQ code</translatorcomment>
        <translation>ކޯޑު: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The statement&apos;s page number: page %1 of %2 pages</extracomment>
        <translation>ޞަފްޙާ %1 (ޖުމްލަ %2)</translation>
    </message>
    <message>
        <source>Totals for %1</source>
        <extracomment>The heading of the statement&apos;s totals; %1 is the month</extracomment>
        <translation>%1 ގެ ޖުމްލަ</translation>
    </message>
</context>
</TS>
