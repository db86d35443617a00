<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
<context>
    <name>Banner</name>
    <message>
        <source>EXPORT FAILED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trips could not be exported as a CSV file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the trips recorded on the database has been exported as a CSV file succesfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>A month card in the history: how many trips the month has</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Total Minutes: %1</source>
        <extracomment>A month card: the month&apos;s minutes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1
Expense %2
Profit %3</source>
        <extracomment>A month card, three lines: the fares, the expenses and their difference</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: %1</source>
        <extracomment>A history row: the entry&apos;s number</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>~ Expense ~</source>
        <extracomment>A history row: in place of the times, the entry is an expense</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <extracomment>A history row: the trip&apos;s start and end times</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes: %1</source>
        <extracomment>A history row: the trip&apos;s minutes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>, %n expense(s)</source>
        <extracomment>A month card in the history, after the trips: how many expenses the month has</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>The statement&apos;s header: how many trips the month has</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n expense(s)</source>
        <extracomment>The statement&apos;s header, after the trips: how many expenses the month has</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
