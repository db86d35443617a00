<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
    <context>
        <name>AutoTripPanel</name>
        <message>
            <source>Mark</source>
            <translatorcomment>AutoTripPanel</translatorcomment>
            <translation>ނިޝާން</translation>
        </message>
    </context>
    <context>
        <name>Banner</name>
        <message>
            <source>EXPORT FAILED!</source>
            <translatorcomment>A banner's title</translatorcomment>
            <translation>އެކްސްޕޯޓް ނާކާމިޔާބު!</translation>
        </message>
        <message>
            <source>The trips could not be exported as a CSV file: %1</source>
            <translatorcomment>A banner's message: %1 says why</translatorcomment>
            <translation>ދަތުރުތައް CSV ފައިލަކަށް އެކްސްޕޯޓް ނުކުރެވުނު: %1</translation>
        </message>
        <message>
            <source>Success!</source>
            <translatorcomment>A banner's title</translatorcomment>
            <translation>ކާމިޔާބު!</translation>
        </message>
        <message>
            <source>All the trips recorded on the database has been exported as a CSV file succesfully!</source>
            <translatorcomment>A banner's message</translatorcomment>
            <translation>ޑޭޓާބޭސްގައި ރެކޯޑުކުރެވިފައިވާ ހުރިހާ ދަތުރެއް ކާމިޔާބުކަމާއެކު CSV ފައިލަކަށް އެކްސްޕޯޓް ކުރެވިއްޖެ!</translation>
        </message>
    </context>
    <context>
        <name>ChartsPage</name>
        <message>
            <source>Income</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>އާމްދަނީ</translation>
        </message>
        <message>
            <source>Expense</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>ޚަރަދު</translation>
        </message>
        <message>
            <source>Profit</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>ފައިދާ</translation>
        </message>
    </context>
    <context>
        <name>ExtraChargePanel</name>
        <message>
            <source>Details</source>
            <translatorcomment>ExtraChargePanel</translatorcomment>
            <translation>ތަފްސީލު</translation>
        </message>
        <message>
            <source>Amount (MVR)</source>
            <translatorcomment>ExtraChargePanel</translatorcomment>
            <translation>އަދަދު (MVR)</translation>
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
            <extracomment>A month card, three lines: the income, the expenses and their difference</extracomment>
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
        <name>HistoryView</name>
        <message>
            <source>Trip</source>
            <translatorcomment>HistoryView</translatorcomment>
            <translation>ދަތުރު</translation>
        </message>
        <message>
            <source>Expense</source>
            <translatorcomment>HistoryView</translatorcomment>
            <translation>ޚަރަދު</translation>
        </message>
    </context>
    <context>
        <name>HomeTotals</name>
        <message>
            <source>Balance</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ބާކީ</translation>
        </message>
        <message>
            <source>Income</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>އާމްދަނީ</translation>
        </message>
        <message>
            <source>Expense</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ޚަރަދު</translation>
        </message>
        <message>
            <source>Profit</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ފައިދާ</translation>
        </message>
        <message>
            <source>Day min</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ދުވާލު މިނެޓް</translation>
        </message>
        <message>
            <source>Night min</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ރޭގަނޑު މިނެޓް</translation>
        </message>
    </context>
    <context>
        <name>MainScript</name>
        <message>
            <source>VEHICLE: LORRY</source>
            <extracomment>The driver card: the kind of vehicle the driver code stands for</extracomment>
            <translation>ގާޑި: ލޮރީ</translation>
        </message>
        <message>
            <source>VEHICLE: PICKUP</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ގާޑި: ޕިކަޕް</translation>
        </message>
    </context>
    <context>
        <name>Receipts</name>
        <message>
            <source>Trip Number: %1</source>
            <extracomment>The receipt: the entry's number</extracomment>
            <translation>ދަތުރު ނަންބަރު: %1</translation>
        </message>
        <message>
            <source>Special Trip Minutes: 60
Extra Minutes: %1</source>
            <extracomment>The receipt of a special trip: its fixed first hour, then the minutes after it</extracomment>
            <translation>ޚާއްޞަ ދަތުރުގެ މިނެޓް: 60
އިތުރު މިނެޓް: %1</translation>
        </message>
        <message>
            <source>Charged for Minutes: 60</source>
            <extracomment>The receipt of a trip charged by the hour (RarurUdid)</extracomment>
            <translation>ފީ ނެގި މިނެޓް: 60</translation>
        </message>
        <message>
            <source>Total Minutes: %1</source>
            <extracomment>The receipt: the trip's minutes, day and night together</extracomment>
            <translation>ޖުމްލަ މިނެޓް: %1</translation>
        </message>
        <message>
            <source>Total MVR %1</source>
            <extracomment>The receipt: the amount to pay, fare and extra charge</extracomment>
            <translation>ޖުމްލަ MVR %1</translation>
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
        <message>
            <source>No.</source>
            <extracomment>The statement's column heads (each wraps inside its narrow column)</extracomment>
            <translation>ނަ.</translation>
        </message>
        <message>
            <source>Date</source>
            <translatorcomment>A form field or column head: the entry's date</translatorcomment>
            <translation>ތާރީޚު</translation>
        </message>
        <message>
            <source>Details</source>
            <translatorcomment>A field or column head: the trip's or expense's details</translatorcomment>
            <translation>ތަފްޞީލު</translation>
        </message>
        <message>
            <source>Start</source>
            <translatorcomment>A button or column head: the trip's start</translatorcomment>
            <translation>ފެށުން</translation>
        </message>
        <message>
            <source>End</source>
            <translatorcomment>A column head: the trip's end</translatorcomment>
            <translation>ނިމުން</translation>
        </message>
        <message>
            <source>Day min</source>
            <translatorcomment>A column head: the trip's day minutes</translatorcomment>
            <translation>ދުވާލު މިނެޓް</translation>
        </message>
        <message>
            <source>Night min</source>
            <translatorcomment>A column head: the trip's night minutes</translatorcomment>
            <translation>ރޭގަނޑު މިނެޓް</translation>
        </message>
        <message>
            <source>Amount (MVR)</source>
            <translatorcomment>A field or the statement's column head: the amount in rufiyaa</translatorcomment>
            <translation>އަދަދު (MVR)</translation>
        </message>
        <message>
            <source>Paid</source>
            <extracomment>A statement row's last cell: the trip's fare was paid, or not yet</extracomment>
            <translation>ދައްކާފައި</translation>
        </message>
        <message>
            <source>Expense</source>
            <extracomment>A statement row's last cell: the entry is an expense</extracomment>
            <translation>ޚަރަދު</translation>
        </message>
        <message>
            <source>Unpaid</source>
            <translatorcomment>A statement row's last cell: the trip's fare is not paid yet</translatorcomment>
            <translation>ނުދައްކާ</translation>
        </message>
        <message>
            <source>Income</source>
            <extracomment>The statement's totals of the month, each with its figure</extracomment>
            <translation>އާމްދަނީ</translation>
        </message>
        <message>
            <source>Profit</source>
            <translatorcomment>A chart or total caption: income less expense</translatorcomment>
            <translation>ފައިދާ</translation>
        </message>
        <message>
            <source>Day minutes</source>
            <translatorcomment>The statement's totals: the month's day minutes</translatorcomment>
            <translation>ދުވާލު މިނެޓް</translation>
        </message>
        <message>
            <source>Night minutes</source>
            <translatorcomment>The statement's totals: the month's night minutes</translatorcomment>
            <translation>ރޭގަނޑު މިނެޓް</translation>
        </message>
        <message>
            <source>Monthly statement: %1</source>
            <extracomment>The statement's title; %1 is the month ("August 2024")</extracomment>
            <translation>މަހުގެ ސްޓޭޓްމަންޓް: %1</translation>
        </message>
        <message>
            <source>Driver: %1</source>
            <extracomment>The statement's header lines: the driver's name, the vehicle's registration, the driver's code</extracomment>
            <translation>ޑްރައިވަރު: %1</translation>
        </message>
        <message>
            <source>Vehicle: %1</source>
            <translatorcomment>The statement's header: the vehicle's registration</translatorcomment>
            <translation>އުޅަނދު: %1</translation>
        </message>
        <message>
            <source>Code: %1</source>
            <translatorcomment>The statement's header: the driver's TLQ code</translatorcomment>
            <translation>ކޯޑު: %1</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <extracomment>The statement's page number: page %1 of %2 pages</extracomment>
            <translation>ޞަފްޙާ %1 (ޖުމްލަ %2)</translation>
        </message>
        <message>
            <source>Totals for %1</source>
            <extracomment>The heading of the statement's totals; %1 is the month</extracomment>
            <translation>%1 ގެ ޖުމްލަ</translation>
        </message>
    </context>
    <context>
        <name>TripForm</name>
        <message>
            <source>Expense</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ޚަރަދު</translation>
        </message>
        <message>
            <source>Trip</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ދަތުރު</translation>
        </message>
        <message>
            <source>Recorded on</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ރެކޯޑު ކުރި ދުވަސް</translation>
        </message>
        <message>
            <source>Amount (MVR)</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>އަދަދު (MVR)</translation>
        </message>
        <message>
            <source>Start</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ފަށާ</translation>
        </message>
        <message>
            <source>End</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ނިމުން</translation>
        </message>
        <message>
            <source>Extra charge</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>އިތުރު ފީ</translation>
        </message>
        <message>
            <source>Date</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ތާރީޚު</translation>
        </message>
    </context>
    <context>
        <name>TripManager</name>
        <message>
            <source>Auto trip</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>އޮޓޯ ދަތުރު</translation>
        </message>
        <message>
            <source>Start</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ފަށާ</translation>
        </message>
        <message>
            <source>Close</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ބަންދުކުރޭ</translation>
        </message>
        <message>
            <source>End trip</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ދަތުރު ނިންމާ</translation>
        </message>
        <message>
            <source>Create trip</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ދަތުރެއް ހަދާ</translation>
        </message>
        <message>
            <source>Mark</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ނިޝާން</translation>
        </message>
        <message>
            <source>Amount</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>އަދަދު</translation>
        </message>
    </context>
    <context>
        <name>TripSetupPanel</name>
        <message>
            <source>RarurUdid · Rf per hour</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>RarurUdid · ގަޑިއިރަކަށް Rf</translation>
        </message>
        <message>
            <source>Vehicle registration</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ގާޑީގެ ރަޖިސްޓްރޭޝަން</translation>
        </message>
        <message>
            <source>Driver name</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ޑްރައިވަރުގެ ނަން</translation>
        </message>
    </context>
    <context>
        <name>Trips</name>
        <message>
            <source>Day: Rf %1/Min. Night: Rf %2/Min.</source>
            <extracomment>The entry form and the trip setup: the per-minute rates in use (Rf is the rufiyaa)</extracomment>
            <translation>ދުވާލު: މިނެޓަކަށް Rf %1. ރޭގަނޑު: މިނެޓަކަށް Rf %2.</translation>
        </message>
        <message>
            <source>%1 h %2 min</source>
            <extracomment>The home page's minutes card: day or night minutes as hours and minutes</extracomment>
            <translation>%1 ގަޑިއިރު %2 މިނެޓް</translation>
        </message>
    </context>
</TS>
