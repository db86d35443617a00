<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A small Dhivehi catalogue for the tests: texts of the history and the banner, a text in two
     contexts, a disambiguated one, an unfinished one, a three-form plural, and the statement's
     wrapping column heads. -->
<TS version="2.1" language="dv">
<context>
    <name>Statement</name>
    <message>
        <source>Day min</source>
        <translation>ދުވާލު މިނެޓް</translation>
    </message>
    <message>
        <source>Night min</source>
        <translation>ރޭގަނޑު މިނެޓް</translation>
    </message>
    <message>
        <source>Amount (MVR)</source>
        <translation>ޖުމްލަ (ރުފިޔާ)</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ތަފްޞީލު</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>~ Expense ~</source>
        <translation>~ ޚަރަދު ~</translation>
    </message>
    <message>
        <source>Minutes: %1</source>
        <translation>މިނެޓް: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <translation>
            <numerusform>%n ދަތުރު (one)</numerusform>
            <numerusform>%n ދަތުރު (two)</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Success</source>
        <translation>ކާމިޔާބު</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>ކާމިޔާބު!</translation>
    </message>
    <message>
        <source>The trips could not be exported as a CSV file: %1</source>
        <translation>ދަތުރުތައް CSV އަށް ނުނެރުނު: %1</translation>
    </message>
    <message>
        <source>Entry %1 of %2 is damaged</source>
        <translation>%2 ގެ ތެރެއިން %1 ގެ ލިޔުން ހަލާކު</translation>
    </message>
</context>
<context>
    <name>Fixture</name>
    <message>
        <source>Open</source>
        <translation>ހުޅުވާ</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a file</comment>
        <translation>ފައިލް ހުޅުވާ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>🚚</translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Open</source>
        <translation>other-open</translation>
    </message>
</context>
</TS>
