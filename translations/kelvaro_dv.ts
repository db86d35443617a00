<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
<context>
    <name>AutoTripNotification</name>
    <message>
        <source>End opens once the trip has run a minute.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoTripPanel</name>
    <message>
        <source>Start a timed trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock runs until you end it; the trip is priced then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fixed amount for the first hour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Back up now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>The backup&apos;s progress: what it does, then how far it is (a percentage)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bringing back the log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupControls</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One file with your log, settings and bill photos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>CANCELLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKUP FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACKED UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNDO FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOG BROUGHT BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTORE FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTORED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid amount in the special trip field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the extra charge details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the extra amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the extra amount as a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra charge cannot be ZERO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trip entry was succesfully deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record was succesfully updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTRY DELETED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip with TripID %1 removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day and Night minute rate is updated and will be used in the future entries!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries for %1 or any month of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file operation canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLANK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the CSV url properly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file is still downloading. Please wait for it to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA IMPORTED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample CSV file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large (more than %1 megapixels).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found on device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image has been deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STATEMENT FAILED!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month&apos;s statement could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receipt could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 could not be put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTRY RESTORED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 is back in the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user object is missing the type of Vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update the Push Notification file on server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram ID not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Telegram ID entered is not registered with TLQ Vuvuv App yet. First get registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Error Occured!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN Code Sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ve sent a 6 digit PIN code to your Telegram, please enter the PIN to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN entered is incorrect! Please check your Telegram again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great! You&apos;re successfully logged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot get data from Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New data has been pulled from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed Out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have successfully signed out. You may sign in again with your Telegram ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in to change your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INVALID!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the TLQ Code input and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update the data file on server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error getting Vehicle Vuvuv data from server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATABASE ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATABASE ERROR!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense details is required in order to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense amount is required in order to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid amount in the expense field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip details is required in order to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip started time is required in order to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip ended time is required in order to continue!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Error! Check again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid date in the date field!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry was not saved! Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry was not deleted! Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BillPhotoControls</name>
    <message>
        <source>Add bill photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View bill photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSheet</name>
    <message>
        <source>Collapse or expand the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up one level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>Nothing in the log for these months yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MVR</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>‹ Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year ›</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income and expense (MVR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day and night minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Fit the bill in the frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPanel</name>
    <message>
        <source>Delete this entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is removed from your log and the totals. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriverCard</name>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip setup: rates and vehicle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtraChargePanel</name>
    <message>
        <source>Extra charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added on top of the trip&apos;s fare, with what it was for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished">ތަފްޞީލު</translation>
    </message>
    <message>
        <source>Waiting, loading help…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount (MVR)</source>
        <translation type="unfinished">އަދަދު (MVR)</translation>
    </message>
</context>
<context>
    <name>Fare</name>
    <message>
        <source>Special Trip Rate (for 1 hour): %1 MVR</source>
        <extracomment>The fare&apos;s note of a special trip (stored with the entry); %1 is the amount</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Minutes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Minutes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Cost: %1 MVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRIP IS CHARGED FOR 1 HOUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip was charged: %1 MVR for 60 minuntes</source>
        <extracomment>The fare&apos;s note of a trip charged the minimum (stored with the entry)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip was charged: %1 MVR for an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Day Minutes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Night Minutes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day: Rf %1/Min. Night: Rf %2/Min.</source>
        <extracomment>The rates in use: %1 the day rate, %2 the night rate</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RarurUdid - Charge: Rf %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Restore from a Kelvaro backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import trips from a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera here: pick a photo of the bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a photo of the bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Summaries and search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals of a month or a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One entry by its number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries by a word of their details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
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
    <name>HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips and expenses you save show here, month by month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished">ޚަރަދު</translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeTotals</name>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income</source>
        <translation type="unfinished">އާމްދަނީ</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished">ޚަރަދު</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation type="unfinished">ފައިދާ</translation>
    </message>
    <message>
        <source>Day min</source>
        <translation type="unfinished">ދުވާލު މިނެޓް</translation>
    </message>
    <message>
        <source>Night min</source>
        <translation type="unfinished">ރޭގަނޑު މިނެޓް</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>The home totals of a period: how many trips</extracomment>
        <translation type="unfinished">
            <numerusform>%n ދަތުރު</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 unpaid</source>
        <extracomment>The home totals of a period, after the trips: how many of them are unpaid</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Replace the log?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is replaced by what this file gives:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries of the file replace every entry of the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download and import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the sample file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportRecords</name>
    <message>
        <source>Entries to import: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds no entries: replacing your log with it would empty the log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>The import preview: a skipped line&apos;s number and why it was skipped</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The import preview: the first and last dates of the file&apos;s entries</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Income: %1 MVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense: %1 MVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing… </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the file… </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2%</source>
        <extracomment>The import&apos;s progress: what it does (%1), then how far it is (a percentage)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>The port&apos;s vehicle queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainScript</name>
    <message>
        <source>Telegram ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 digit PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vuvuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have signed in before, click Proceed to sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Telegram ID to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last updated: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaHandle</name>
    <message>
        <source>Entry ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemeroTrip</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryTripNotification</name>
    <message>
        <source>Unfinished trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 since it started</source>
        <extracomment>The unfinished trip&apos;s card: %1 is the time since the trip started</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the unfinished trip?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its details and times are thrown away. Continue keeps them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonthStatement</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the statement… %1%</source>
        <extracomment>The statement&apos;s progress (a percentage)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>Bill photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a photo of the paper bill or pick one you have. It is cropped to a tall frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Prayer times (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift the prayer times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today (%1 min)</source>
        <extracomment>The prayer card&apos;s tab: today&apos;s times, shifted by %1 minutes</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift all prayer times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Push</name>
    <message>
        <source>Kelvaro would like to send you notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushPermissionDialog</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <source>the answer could not be read</source>
        <extracomment>The queue page, after &quot;Could not update the queue: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port reported an error</source>
        <extracomment>The queue page, after &quot;Could not update the queue: &quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <extracomment>The queue page: the time the list was fetched</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update the queue: %1. The list is from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not update the queue: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueuePage</name>
    <message>
        <source>Lorries (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickups (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release to refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull to refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your vehicle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pickups in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lorries in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull down or tap refresh to look again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiptPanel</name>
    <message>
        <source>TRIP RECEIPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start
End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day minutes
Night minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day rate
Night rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day price
Night price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and share</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Receipts</name>
    <message>
        <source>Trip Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAID</source>
        <extracomment>The receipt: whether the driver has been paid for the trip</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNPAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Trip Minutes: 60
Extra Minutes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charged for Minutes: 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Minutes: %1</source>
        <translation type="unfinished">ޖުމްލަ މިނެޓް: %1</translation>
    </message>
    <message>
        <source>Total MVR %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for riding with us.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreConfirmDialog</name>
    <message>
        <source>Your log as it is now is kept first, so it can be brought back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalatTimes</name>
    <message>
        <source>Refresh web prayer times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated by: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLQ Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your driver code in TLQ, the port&apos;s vehicle queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone&apos;s own setting for Kelvaro&apos;s notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Save a copy as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>App review team account accessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ID entered is not registered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Database, please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured - Check network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ID is found, press Send Pin to proceed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending PIN to your Telegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: the PIN could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;ve sent a PIN code to your Telegram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your Telegram ID to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <source>Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip log for port drivers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not registered yet?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignOutSheet</name>
    <message>
        <source>Sign out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your trips and settings stay on this phone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupErrors</name>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from the latest backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The old file could not be moved aside, so nothing was changed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Your old log is kept beside the new one. Tap Retry to start a new log.
Data folder: %2</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>Summaries</name>
    <message>
        <source>Month: %1
Total Minutes: %2
Amount (Rf): %3
Expense (Rf): %4
Profit (Rf): %5</source>
        <extracomment>The filter panel&apos;s month or year totals: %1 the month or year number, then the sums</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year: %1
Total Minutes: %2
Amount (Rf): %3
Expense (Rf): %4
Profit (Rf): %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense ID: %1
Details: %2
Expense (Rf): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip ID: %1
Details: %2
Received (Rf): %3
Paid: %4</source>
        <extracomment>The filter panel&apos;s search answer for a trip; %4 is whether the driver was paid</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuspendedCover</name>
    <message>
        <source>Account not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account is waiting for approval. Send these details to the office.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePickerDialog</name>
    <message>
        <source>END TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeWheels</name>
    <message>
        <source>Pick a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Expense</source>
        <translation type="unfinished">ޚަރަދު</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount (MVR)</source>
        <translation type="unfinished">އަދަދު (MVR)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished">ފެށުން</translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished">ނިމުން</translation>
    </message>
    <message>
        <source>Payment received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fixed amount for the first hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RarurUdid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One hourly charge instead of day and night rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished">ތާރީޚު</translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard this expense?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard this trip?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored entry stays as it was. Keep goes back to the form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you typed is thrown away. Keep goes back to the form.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripManager</name>
    <message>
        <source>Auto trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished">ފެށުން</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time passed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIme started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time passed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripRow</name>
    <message>
        <source>PAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNPAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPENSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▣ BILL PHOTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripSetupPanel</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickup · Rf per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lorry · Rf per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RarurUdid · Rf per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One hourly charge that takes the place of the day and night rates when RarurUdid is on in a trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle registration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripTimeSelector</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start time wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time wheels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trips</name>
    <message>
        <source>Invalid Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished">ތާރީޚު</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished">ޚަރަދު</translation>
    </message>
    <message>
        <source>Extra charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trips log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense details goes here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip details goes here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record #: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram ID: %1
 TLQ Code: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoDelete</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry %1 deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserUPdate</name>
    <message>
        <source>%1 - Enabled</source>
        <extracomment>The settings sheet: a kind of notification (%1) and whether it is on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLQ Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telegram Id: %1
TLQ CODE: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VehicleSheet</name>
    <message>
        <source>Gate status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place in line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joined the queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
