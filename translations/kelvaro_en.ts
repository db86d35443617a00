<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>A month card in the history: how many trips the month has</extracomment>
        <translation>
            <numerusform>%n trip</numerusform>
            <numerusform>%n trips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n expense(s)</source>
        <extracomment>A month card in the history, after the trips: how many expenses the month has</extracomment>
        <translation>
            <numerusform>, %n expense</numerusform>
            <numerusform>, %n expenses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeTotals</name>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>The home totals of a period: how many trips</extracomment>
        <translation>
            <numerusform>%n trip</numerusform>
            <numerusform>%n trips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Statement</name>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>The statement&apos;s header: how many trips the month has</extracomment>
        <translation>
            <numerusform>%n trip</numerusform>
            <numerusform>%n trips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n expense(s)</source>
        <extracomment>The statement&apos;s header, after the trips: how many expenses the month has</extracomment>
        <translation>
            <numerusform>, %n expense</numerusform>
            <numerusform>, %n expenses</numerusform>
        </translation>
    </message>
</context>
</TS>
