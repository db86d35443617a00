<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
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
    <name>ImportRecords</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling…</source>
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
        <source>%1%2%</source>
        <extracomment>The import&apos;s progress: what it does (%1), then how far it is (a percentage)</extracomment>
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
    <name>Receipts</name>
    <message>
        <source>Thank you for riding with us.</source>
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
<context>
    <name>TripManager</name>
    <message>
        <source>Auto trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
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
        <source>Date</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
</TS>
