<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
<context>
    <name>AutoTripNotification</name>
    <message>
        <source>End opens once the trip has run a minute.</source>
        <translatorcomment>The auto trip panel: the End button waits a minute</translatorcomment>
        <translation>ދަތުރު ނިންމޭނީ އެއް މިނެޓް ފަހުން.</translation>
    </message>
</context>
<context>
    <name>AutoTripPanel</name>
    <message>
        <source>Mark</source>
        <translatorcomment>AutoTripPanel</translatorcomment>
        <translation>ނިޝާން</translation>
    </message>
    <message>
        <source>Start a timed trip</source>
        <translatorcomment>The auto trip panel&apos;s title: a trip timed by the clock</translatorcomment>
        <translation>ވަގުތު ގުނާ ދަތުރެއް ފަށާ</translation>
    </message>
    <message>
        <source>The clock runs until you end it; the trip is priced then.</source>
        <translatorcomment>The auto trip panel&apos;s text</translatorcomment>
        <translation>ނިންމާހާ ހިނދަކު ގަޑި ހިނގާނެ؛ ދަތުރުގެ އަގު ހިސާބުކުރެވޭނީ އޭރު.</translation>
    </message>
    <message>
        <source>Special trip</source>
        <translatorcomment>A toggle: a trip with a fixed amount for the first hour</translatorcomment>
        <translation>ޚާއްޞަ ދަތުރު</translation>
    </message>
    <message>
        <source>A fixed amount for the first hour</source>
        <translatorcomment>The text under the special trip toggle</translatorcomment>
        <translation>ފުރަތަމަ ގަޑިއިރަށް ކަނޑައެޅިފައިވާ އަދަދެއް</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Back up now</source>
        <translatorcomment>A button in the settings: make a backup now</translatorcomment>
        <translation>މިހާރު ބެކަޕް ނަގާ</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translatorcomment>A button in the settings: bring back the log from a backup file</translatorcomment>
        <translation>ބެކަޕަކުން ރިސްޓޯ ކުރޭ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <extracomment>The backup&apos;s progress: what it does, then how far it is (a percentage)</extracomment>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translatorcomment>Progress: the work is being stopped</translatorcomment>
        <translation>ކެންސަލް ކުރަނީ…</translation>
    </message>
    <message>
        <source>Backing up…</source>
        <translatorcomment>Progress: the backup is being made</translatorcomment>
        <translation>ބެކަޕް ނަގަނީ…</translation>
    </message>
    <message>
        <source>Bringing back the log…</source>
        <translatorcomment>Progress: the old log is being put back</translatorcomment>
        <translation>ރެކޯޑު އަނބުރާ ގެންނަނީ…</translation>
    </message>
    <message>
        <source>Checking the backup…</source>
        <translatorcomment>Progress: the backup file is checked</translatorcomment>
        <translation>ބެކަޕް ޗެކްކުރަނީ…</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translatorcomment>Progress: the backup is being restored</translatorcomment>
        <translation>ރިސްޓޯ ކުރަނީ…</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <extracomment>The restore&apos;s question: what the backup holds</extracomment>
        <translation>އެންޓްރީ: %1</translation>
    </message>
    <message>
        <source>Dates: %1 to %2</source>
        <translatorcomment>The restore question: the backup&apos;s first and last dates</translatorcomment>
        <translation>ތާރީޚު: %1 އިން %2 އަށް</translation>
    </message>
    <message>
        <source>Income: %1 MVR</source>
        <translatorcomment>The setup panel&apos;s backup and restore of the log, and their progress</translatorcomment>
        <translation>އާމްދަނީ: %1 MVR</translation>
    </message>
    <message>
        <source>Expense: %1 MVR</source>
        <translatorcomment>The setup panel&apos;s backup and restore of the log, and their progress</translatorcomment>
        <translation>ޚަރަދު: %1 MVR</translation>
    </message>
    <message>
        <source>Photos: %1</source>
        <translatorcomment>The restore question: how many bill photos the backup has</translatorcomment>
        <translation>ފޮޓޯ: %1</translation>
    </message>
    <message>
        <source>Replace your log with this backup?</source>
        <translatorcomment>The restore question&apos;s title</translatorcomment>
        <translation>ތިބާގެ ރެކޯޑުގެ ބަދަލުގައި މި ބެކަޕް ބޭނުންކުރަންތަ؟</translation>
    </message>
</context>
<context>
    <name>BackupControls</name>
    <message>
        <source>Backup</source>
        <translatorcomment>The settings&apos; section title</translatorcomment>
        <translation>ބެކަޕް</translation>
    </message>
    <message>
        <source>One file with your log, settings and bill photos.</source>
        <translatorcomment>The backup section&apos;s text</translatorcomment>
        <translation>ތިބާގެ ރެކޯޑާއި ސެޓިންގްސް އަދި ބިލުގެ ފޮޓޯތައް ހިމެނޭ އެއް ފައިލު.</translation>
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
        <translatorcomment>A banner&apos;s title: the work was stopped</translatorcomment>
        <translation>ކެންސަލްކުރެވިއްޖެ</translation>
    </message>
    <message>
        <source>The backup was cancelled.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ބެކަޕް ކެންސަލްކުރެވިއްޖެ.</translation>
    </message>
    <message>
        <source>BACKUP FAILED</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ބެކަޕް ނާކާމިޔާބު</translation>
    </message>
    <message>
        <source>BACKED UP</source>
        <translatorcomment>A banner&apos;s title: the backup was made</translatorcomment>
        <translation>ބެކަޕް ނެގިއްޖެ</translation>
    </message>
    <message>
        <source>Backup saved: %1</source>
        <translatorcomment>A banner&apos;s message: %1 is the backup file&apos;s name</translatorcomment>
        <translation>ބެކަޕް ރައްކާކުރެވިއްޖެ: %1</translation>
    </message>
    <message>
        <source>The log was left as it was.</source>
        <translatorcomment>A banner&apos;s message after a failed restore or undo</translatorcomment>
        <translation>ރެކޯޑު ބަދަލުނުކޮށް ބެހެއްޓިއްޖެ.</translation>
    </message>
    <message>
        <source>UNDO FAILED</source>
        <translatorcomment>A banner&apos;s title: the restore could not be undone</translatorcomment>
        <translation>އަނބުރާ ނުގެނެވުނު</translation>
    </message>
    <message>
        <source>LOG BROUGHT BACK</source>
        <translatorcomment>A banner&apos;s title: the old log is back</translatorcomment>
        <translation>ރެކޯޑު އަނބުރާ ގެނެވިއްޖެ</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translatorcomment>A banner&apos;s message: how many entries the log has</translatorcomment>
        <translation>އެންޓްރީ: %1</translation>
    </message>
    <message>
        <source>RESTORE FAILED</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ރިސްޓޯ ނާކާމިޔާބު</translation>
    </message>
    <message>
        <source>RESTORED</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ރިސްޓޯ ކުރެވިއްޖެ</translation>
    </message>
    <message>
        <source>Entries restored: %1</source>
        <translatorcomment>A banner&apos;s message: how many entries came back</translatorcomment>
        <translation>ރިސްޓޯ ކުރެވުނު އެންޓްރީ: %1</translation>
    </message>
    <message>
        <source>Special Trip</source>
        <translatorcomment>A banner&apos;s title about the special trip field</translatorcomment>
        <translation>ޚާއްޞަ ދަތުރު</translation>
    </message>
    <message>
        <source>Enter a valid amount in the special trip field!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ޚާއްޞަ ދަތުރުގެ ފީލްޑުގައި ރަނގަޅު އަދަދެއް ލިޔޭ!</translation>
    </message>
    <message>
        <source>Extra Charge</source>
        <translatorcomment>A banner&apos;s title about the extra charge fields</translatorcomment>
        <translation>އިތުރު އަގު</translation>
    </message>
    <message>
        <source>Please enter the extra charge details</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>އިތުރު އަގުގެ ތަފްޞީލު ލިޔުއްވާ</translation>
    </message>
    <message>
        <source>Please enter the extra amount</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>އިތުރު އަދަދު ލިޔުއްވާ</translation>
    </message>
    <message>
        <source>Please enter the extra amount as a number</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>އިތުރު އަދަދު ނަންބަރަކަށް ލިޔުއްވާ</translation>
    </message>
    <message>
        <source>Extra charge cannot be ZERO</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>އިތުރު އަގު ސުމެއް ނުވާނެ</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translatorcomment>A banner&apos;s title: the entry was deleted</translatorcomment>
        <translation>ފޮހެލެވިއްޖެ</translation>
    </message>
    <message>
        <source>The trip entry was succesfully deleted!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ދަތުރުގެ އެންޓްރީ ކާމިޔާބުކަމާއެކު ފޮހެލެވިއްޖެ!</translation>
    </message>
    <message>
        <source>Success</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ކާމިޔާބު</translation>
    </message>
    <message>
        <source>The record was succesfully updated!</source>
        <translatorcomment>A banner&apos;s message: the edited entry was saved</translatorcomment>
        <translation>ރެކޯޑު ކާމިޔާބުކަމާއެކު އާކުރެވިއްޖެ!</translation>
    </message>
    <message>
        <source>ENTRY DELETED</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>އެންޓްރީ ފޮހެލެވިއްޖެ</translation>
    </message>
    <message>
        <source>Trip with TripID %1 removed.</source>
        <translatorcomment>A banner&apos;s message: %1 is the entry&apos;s number</translatorcomment>
        <translation>ދަތުރު ނަންބަރު %1 ފޮހެލެވިއްޖެ.</translation>
    </message>
    <message>
        <source>Updated</source>
        <translatorcomment>A banner&apos;s title: the rates were changed</translatorcomment>
        <translation>އާކުރެވިއްޖެ</translation>
    </message>
    <message>
        <source>Day and Night minute rate is updated and will be used in the future entries!</source>
        <translatorcomment>A banner&apos;s message after the rates are saved</translatorcomment>
        <translation>ދުވާލާއި ރޭގަނޑުގެ މިނެޓުގެ ރޭޓް އާކުރެވިއްޖެ، ކުރިއަށް އޮތް އެންޓްރީތަކުގައި ބޭނުންކުރެވޭނެ!</translation>
    </message>
    <message>
        <source>No entries for %1 or any month of %2</source>
        <translatorcomment>The filter: no entries for month %1 nor year %2</translatorcomment>
        <translation>%1 އަށް ނުވަތަ %2 ގެ އެއްވެސް މަހަކަށް އެންޓްރީއެއް ނެތް</translation>
    </message>
    <message>
        <source>No entries for %1</source>
        <translatorcomment>The filter: no entries for the month %1</translatorcomment>
        <translation>%1 އަށް އެންޓްރީއެއް ނެތް</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translatorcomment>A banner&apos;s title: no such entry</translatorcomment>
        <translation>ނުފެނުނު</translation>
    </message>
    <message>
        <source>Entry %1 not found</source>
        <translatorcomment>The find: no entry with that number</translatorcomment>
        <translation>އެންޓްރީ %1 ނުފެނުނު</translation>
    </message>
    <message>
        <source>Cancelled!</source>
        <translatorcomment>A banner&apos;s title: the work was stopped</translatorcomment>
        <translation>ކެންސަލްކުރެވިއްޖެ!</translation>
    </message>
    <message>
        <source>Import file operation canceled.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފައިލު އިމްޕޯޓް ކުރުން ކެންސަލްކުރެވިއްޖެ.</translation>
    </message>
    <message>
        <source>BLANK</source>
        <translatorcomment>A banner&apos;s title: a field was left empty</translatorcomment>
        <translation>ހުސް</translation>
    </message>
    <message>
        <source>Enter the CSV url properly</source>
        <translatorcomment>A banner&apos;s message: the CSV link is empty or wrong</translatorcomment>
        <translation>CSV ގެ ލިންކު ރަނގަޅަށް ލިޔޭ</translation>
    </message>
    <message>
        <source>DOWNLOADING</source>
        <translatorcomment>A banner&apos;s title: a file is still downloading</translatorcomment>
        <translation>ޑައުންލޯޑް ކުރަނީ</translation>
    </message>
    <message>
        <source>A file is still downloading. Please wait for it to finish.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފައިލެއް އަދިވެސް ޑައުންލޯޑް ކުރަނީ. ނިމެންދެން މަޑުކުރައްވާ.</translation>
    </message>
    <message>
        <source>Error </source>
        <translatorcomment>A banner&apos;s title: something went wrong</translatorcomment>
        <translation>މައްސަލައެއް </translation>
    </message>
    <message>
        <source>File not found!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފައިލު ނުފެނުނު!</translation>
    </message>
    <message>
        <source>Error</source>
        <translatorcomment>A banner&apos;s title: something went wrong</translatorcomment>
        <translation>މައްސަލައެއް</translation>
    </message>
    <message>
        <source>DATA IMPORTED!</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ޑޭޓާ އިމްޕޯޓް ކުރެވިއްޖެ!</translation>
    </message>
    <message>
        <source>Entries imported: %1</source>
        <translatorcomment>A banner&apos;s message: how many entries were imported</translatorcomment>
        <translation>އިމްޕޯޓް ކުރެވުނު އެންޓްރީ: %1</translation>
    </message>
    <message>
        <source>The sample CSV file could not be written.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ނަމޫނާ CSV ފައިލު ލިޔެވެން ނެތް.</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translatorcomment>A banner&apos;s title: something went wrong</translatorcomment>
        <translation>މައްސަލައެއް!</translation>
    </message>
    <message>
        <source>The picture is too large (more than %1 megapixels).</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޮޓޯ ބޮޑުވާންވުރެ ބޮޑު (%1 މެގަޕިކްސަލްއަށް ވުރެ ގިނަ).</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޮޓޯ ކިޔެން ނެތް.</translation>
    </message>
    <message>
        <source>The photo could not be saved.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޮޓޯ ރައްކާ ނުކުރެވުނު.</translation>
    </message>
    <message>
        <source>File not found on device!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޯނުގައި ފައިލު ނުފެނުނު!</translation>
    </message>
    <message>
        <source>The photo could not be read.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޮޓޯ ކިޔެން ނެތް.</translation>
    </message>
    <message>
        <source>The image could not be deleted.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޮޓޯ ފޮހެލެވެން ނެތް.</translation>
    </message>
    <message>
        <source>DELETED!</source>
        <translatorcomment>A banner&apos;s title: the photo was deleted</translatorcomment>
        <translation>ފޮހެލެވިއްޖެ!</translation>
    </message>
    <message>
        <source>The image has been deleted!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ފޮޓޯ ފޮހެލެވިއްޖެ!</translation>
    </message>
    <message>
        <source>STATEMENT FAILED!</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ސްޓޭޓްމަންޓް ނާކާމިޔާބު!</translation>
    </message>
    <message>
        <source>The month&apos;s statement could not be made: %1</source>
        <translatorcomment>A banner&apos;s message: %1 says why</translatorcomment>
        <translation>މަހުގެ ސްޓޭޓްމަންޓް ހެދެން ނެތް: %1</translation>
    </message>
    <message>
        <source>The statement was cancelled.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސްޓޭޓްމަންޓް ކެންސަލްކުރެވިއްޖެ.</translation>
    </message>
    <message>
        <source>The receipt could not be saved: %1</source>
        <translatorcomment>A banner&apos;s message: %1 says why</translatorcomment>
        <translation>ރަސީދު ރައްކާ ނުކުރެވުނު: %1</translation>
    </message>
    <message>
        <source>Entry %1 could not be put back.</source>
        <translatorcomment>A banner&apos;s message after Undo failed</translatorcomment>
        <translation>އެންޓްރީ %1 އަނބުރާ ނުގެނެވުނު.</translation>
    </message>
    <message>
        <source>ENTRY RESTORED</source>
        <translatorcomment>A banner&apos;s title: the deleted entry is back</translatorcomment>
        <translation>އެންޓްރީ އަނބުރާ ގެނެވިއްޖެ</translation>
    </message>
    <message>
        <source>Entry %1 is back in the log.</source>
        <translatorcomment>A banner&apos;s message after Undo</translatorcomment>
        <translation>އެންޓްރީ %1 އަނބުރާ ރެކޯޑަށް ގެނެވިއްޖެ.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translatorcomment>A banner&apos;s title: something went wrong</translatorcomment>
        <translation>މައްސަލައެއް</translation>
    </message>
    <message>
        <source>The user object is missing the type of Vehicle</source>
        <translatorcomment>A banner&apos;s message: the server&apos;s data lacks the vehicle type</translatorcomment>
        <translation>ޔޫޒަރުގެ މައުލޫމާތުގައި އުޅަނދުގެ ބާވަތެއް ނެތް</translation>
    </message>
    <message>
        <source>Could not update the Push Notification file on server!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސާވަރުގައި ޕުޝް ނޮޓިފިކޭޝަންގެ ފައިލު އާ ނުކުރެވުނު!</translation>
    </message>
    <message>
        <source>Telegram ID not found!</source>
        <translatorcomment>A banner&apos;s title at sign-in</translatorcomment>
        <translation>Telegram ID ނުފެނުނު!</translation>
    </message>
    <message>
        <source>The Telegram ID entered is not registered with TLQ Vuvuv App yet. First get registered.</source>
        <translatorcomment>A banner&apos;s message at sign-in</translatorcomment>
        <translation>ލިޔުނު Telegram ID އަކީ TLQ Vuvuv އެޕްގައި އަދި ރަޖިސްޓަރީ ނުކުރާ ID އެއް. ފުރަތަމަ ރަޖިސްޓަރީ ކުރައްވާ.</translation>
    </message>
    <message>
        <source>An Error Occured!</source>
        <translatorcomment>A banner&apos;s title: something went wrong</translatorcomment>
        <translation>މައްސަލައެއް ދިމާވެއްޖެ!</translation>
    </message>
    <message>
        <source>The PIN could not be made</source>
        <translatorcomment>A banner&apos;s message at sign-in</translatorcomment>
        <translation>PIN ނުހެދުނު</translation>
    </message>
    <message>
        <source>PIN Code Sent!</source>
        <translatorcomment>A banner&apos;s title at sign-in</translatorcomment>
        <translation>PIN ކޯޑު ފޮނުވައިފި!</translation>
    </message>
    <message>
        <source>We&apos;ve sent a 6 digit PIN code to your Telegram, please enter the PIN to continue.</source>
        <translatorcomment>A banner&apos;s message at sign-in</translatorcomment>
        <translation>ތިބާގެ Telegram އަށް 6 ޑިޖިޓުގެ PIN ކޯޑެއް ފޮނުވިން، ކުރިއަށް ދިއުމަށް PIN ލިޔުއްވާ.</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translatorcomment>A banner&apos;s title at sign-in</translatorcomment>
        <translation>PIN ރަނގަޅެއް ނޫން</translation>
    </message>
    <message>
        <source>The PIN entered is incorrect! Please check your Telegram again.</source>
        <translatorcomment>A banner&apos;s message at sign-in</translatorcomment>
        <translation>ލިޔުނު PIN ރަނގަޅެއް ނޫން! Telegram އަލުން ޗެކްކުރައްވާ.</translation>
    </message>
    <message>
        <source>Great! You&apos;re successfully logged in.</source>
        <translatorcomment>A banner&apos;s message after sign-in</translatorcomment>
        <translation>ރަނގަޅު! ކާމިޔާބުކަމާއެކު ސައިން އިން ވެއްޖެ.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translatorcomment>A banner&apos;s title: something went wrong</translatorcomment>
        <translation>މައްސަލައެއް!</translation>
    </message>
    <message>
        <source>Cannot get data from Server</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސާވަރުން ޑޭޓާ ނުލިބުނު</translation>
    </message>
    <message>
        <source>Updated!</source>
        <translatorcomment>A banner&apos;s title: new data came from the server</translatorcomment>
        <translation>އާކުރެވިއްޖެ!</translation>
    </message>
    <message>
        <source>New data has been pulled from the server.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސާވަރުން އައު ޑޭޓާ ގެނެވިއްޖެ.</translation>
    </message>
    <message>
        <source>Signed Out!</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ސައިން އައުޓް ވެއްޖެ!</translation>
    </message>
    <message>
        <source>You have successfully signed out. You may sign in again with your Telegram ID</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ކާމިޔާބުކަމާއެކު ސައިން އައުޓް ވެއްޖެ. ތިބާގެ Telegram ID އިން އަލުން ސައިން އިން ކުރެވޭނެ</translation>
    </message>
    <message>
        <source>Please sign in to change your settings.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސެޓިންގްސް ބަދަލުކުރުމަށް ސައިން އިން ކުރައްވާ.</translation>
    </message>
    <message>
        <source>INVALID!</source>
        <translatorcomment>A banner&apos;s title: the input is not valid</translatorcomment>
        <translation>ރަނގަޅެއް ނޫން!</translation>
    </message>
    <message>
        <source>Please check the TLQ Code input and try again!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>TLQ ކޯޑު ޗެކްކޮށް އަލުން މަސައްކަތްކުރައްވާ!</translation>
    </message>
    <message>
        <source>Could not update the data file on server!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސާވަރުގައި ޑޭޓާ ފައިލު އާ ނުކުރެވުނު!</translation>
    </message>
    <message>
        <source>Error getting Vehicle Vuvuv data from server.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ސާވަރުން އުޅަނދުގެ Vuvuv ޑޭޓާ ނުލިބުނު.</translation>
    </message>
    <message>
        <source>DATABASE ERROR</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ޑޭޓާބޭސްގެ މައްސަލައެއް</translation>
    </message>
    <message>
        <source>Could not connect to database!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ޑޭޓާބޭސްއާ ގުޅިއެއް ނުވި!</translation>
    </message>
    <message>
        <source>DATABASE ERROR!</source>
        <translatorcomment>A banner&apos;s title</translatorcomment>
        <translation>ޑޭޓާބޭސްގެ މައްސަލައެއް!</translation>
    </message>
    <message>
        <source>Check Fields</source>
        <translatorcomment>A banner&apos;s title: a form field is missing</translatorcomment>
        <translation>ފީލްޑުތައް ޗެކްކުރޭ</translation>
    </message>
    <message>
        <source>Expense details is required in order to continue!</source>
        <translatorcomment>A banner&apos;s message: the expense&apos;s details field is empty</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ޚަރަދުގެ ތަފްޞީލު ބޭނުންވޭ!</translation>
    </message>
    <message>
        <source>Expense amount is required in order to continue!</source>
        <translatorcomment>A banner&apos;s message: the expense&apos;s amount is empty</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ޚަރަދުގެ އަދަދު ބޭނުންވޭ!</translation>
    </message>
    <message>
        <source>Expense Fields</source>
        <translatorcomment>A banner&apos;s title: an expense field is wrong</translatorcomment>
        <translation>ޚަރަދުގެ ފީލްޑުތައް</translation>
    </message>
    <message>
        <source>Enter a valid amount in the expense field!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ޚަރަދުގެ ފީލްޑުގައި ރަނގަޅު އަދަދެއް ލިޔޭ!</translation>
    </message>
    <message>
        <source>Trip details is required in order to continue!</source>
        <translatorcomment>A banner&apos;s message: the trip&apos;s details field is empty</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ދަތުރުގެ ތަފްޞީލު ބޭނުންވޭ!</translation>
    </message>
    <message>
        <source>Trip started time is required in order to continue!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ދަތުރު ފެށި ވަގުތު ބޭނުންވޭ!</translation>
    </message>
    <message>
        <source>Trip ended time is required in order to continue!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ދަތުރު ނިމުނު ވަގުތު ބޭނުންވޭ!</translation>
    </message>
    <message>
        <source>Calculation Error! Check again!</source>
        <translatorcomment>A banner&apos;s message: the minutes or price do not add up</translatorcomment>
        <translation>ހިސާބުގައި މައްސަލައެއް! އަލުން ޗެކްކުރޭ!</translation>
    </message>
    <message>
        <source>Enter a valid date in the date field!</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>ތާރީޚުގެ ފީލްޑުގައި ރަނގަޅު ތާރީޚެއް ލިޔޭ!</translation>
    </message>
    <message>
        <source>The entry was not saved! Please try again.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>އެންޓްރީ ރައްކާ ނުކުރެވުނު! އަލުން މަސައްކަތްކުރައްވާ.</translation>
    </message>
    <message>
        <source>The entry was not deleted! Please try again.</source>
        <translatorcomment>A banner&apos;s message</translatorcomment>
        <translation>އެންޓްރީ ފޮހެލެވެން ނެތް! އަލުން މަސައްކަތްކުރައްވާ.</translation>
    </message>
</context>
<context>
    <name>BillPhotoControls</name>
    <message>
        <source>Add bill photo</source>
        <translatorcomment>A button on an expense: add a photo of the paper bill</translatorcomment>
        <translation>ބިލުގެ ފޮޓޯ އިތުރުކުރޭ</translation>
    </message>
    <message>
        <source>View bill photo</source>
        <translatorcomment>A button on an expense: see the bill photo</translatorcomment>
        <translation>ބިލުގެ ފޮޓޯ ބަލާ</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Back</source>
        <translatorcomment>A calendar button: the previous month</translatorcomment>
        <translation>ކުރީ މަސް</translation>
    </message>
    <message>
        <source>Forward</source>
        <translatorcomment>A calendar button: the next month</translatorcomment>
        <translation>ދެން އަންނަ މަސް</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>The calendar sheet that picks a date</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
</context>
<context>
    <name>CalendarSheet</name>
    <message>
        <source>Collapse or expand the calendar</source>
        <translatorcomment>A calendar button (read aloud)</translatorcomment>
        <translation>ކެލެންޑަރު ކުޑަކުރޭ ނުވަތަ ބޮޑުކުރޭ</translation>
    </message>
    <message>
        <source>Up one level</source>
        <translatorcomment>A calendar button (read aloud): from days to months, months to years</translatorcomment>
        <translation>އެއް ފިޔަވަޅު މައްޗަށް</translation>
    </message>
</context>
<context>
    <name>Charts</name>
    <message>
        <source>Nothing in the log for these months yet.</source>
        <translatorcomment>The charts&apos; empty state</translatorcomment>
        <translation>މި މަސްތަކަށް ރެކޯޑުގައި އަދި އެއްވެސް އެއްޗެއް ނެތް.</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translatorcomment>The chart&apos;s title: the last twelve months</translatorcomment>
        <translation>ފަހުގެ 12 މަސް</translation>
    </message>
    <message>
        <source>%1 MVR</source>
        <translatorcomment>A chart&apos;s value: an amount in rufiyaa</translatorcomment>
        <translation>%1 MVR</translation>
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
    <message>
        <source>Back</source>
        <translatorcomment>A button: go back to the previous screen</translatorcomment>
        <translation>ފަހަތަށް</translation>
    </message>
    <message>
        <source>‹ Year</source>
        <translatorcomment>A chart button: the previous year</translatorcomment>
        <translation>‹ އަހަރު</translation>
    </message>
    <message>
        <source>12 months</source>
        <translatorcomment>A button: the last twelve months&apos; chart</translatorcomment>
        <translation>12 މަސް</translation>
    </message>
    <message>
        <source>Year ›</source>
        <translatorcomment>A chart button: the next year (the arrow is drawn by the app)</translatorcomment>
        <translation>އަހަރު ›</translation>
    </message>
    <message>
        <source>No entries</source>
        <translatorcomment>The search or filter&apos;s empty state</translatorcomment>
        <translation>އެއްވެސް އެންޓްރީއެއް ނެތް</translation>
    </message>
    <message>
        <source>Income and expense (MVR)</source>
        <translatorcomment>The chart&apos;s title</translatorcomment>
        <translation>އާމްދަނީއާއި ޚަރަދު (MVR)</translation>
    </message>
    <message>
        <source>Day and night minutes</source>
        <translatorcomment>The home card&apos;s title: today&apos;s day and night minutes</translatorcomment>
        <translation>ދުވާލާއި ރޭގަނޑުގެ މިނެޓް</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The minutes chart&apos;s legend: minutes at the day rate</extracomment>
        <translation>ދުވާލު</translation>
    </message>
    <message>
        <source>Night</source>
        <extracomment>The minutes chart&apos;s legend: minutes at the night rate</extracomment>
        <translation>ރޭގަނޑު</translation>
    </message>
</context>
<context>
    <name>CropView</name>
    <message>
        <source>Fit the bill in the frame</source>
        <translatorcomment>The crop screen&apos;s hint</translatorcomment>
        <translation>ބިލު ފްރޭމުގެ ތެރޭގައި ބަހައްޓާ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>Crop</source>
        <translatorcomment>A button: crop the bill photo to the frame</translatorcomment>
        <translation>ކަނޑާ</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Previous month</source>
        <translatorcomment>A calendar button (read aloud): the previous month</translatorcomment>
        <translation>ކުރީ މަސް</translation>
    </message>
    <message>
        <source>Next month</source>
        <translatorcomment>A calendar button (read aloud): the next month</translatorcomment>
        <translation>ދެން އަންނަ މަސް</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>A button: accept the picked time or message</translatorcomment>
        <translation>ރަނގަޅު</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmPanel</name>
    <message>
        <source>Delete this entry?</source>
        <translatorcomment>The delete question&apos;s title</translatorcomment>
        <translation>މި އެންޓްރީ ފޮހެލަންތަ؟</translation>
    </message>
    <message>
        <source>It is removed from your log and the totals. This cannot be undone.</source>
        <translatorcomment>The delete question&apos;s text</translatorcomment>
        <translation>ތިބާގެ ރެކޯޑާއި ޖުމްލައިން މިއީ ނައްތާލެވޭނެ. މިކަން އަނބުރާ ނުގެނެވޭނެ.</translation>
    </message>
</context>
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Keep</source>
        <translatorcomment>A button: keep what was typed and go back to the form</translatorcomment>
        <translation>ބަހައްޓާ</translation>
    </message>
    <message>
        <source>Discard</source>
        <translatorcomment>A button: throw away what was typed or the unfinished trip</translatorcomment>
        <translation>އުކާލާ</translation>
    </message>
</context>
<context>
    <name>DriverCard</name>
    <message>
        <source>Queue</source>
        <translatorcomment>A caption: the queue</translatorcomment>
        <translation>ކިއު</translation>
    </message>
    <message>
        <source>Gate</source>
        <translatorcomment>A caption: the port gate</translatorcomment>
        <translation>ގޭޓް</translation>
    </message>
    <message>
        <source>Trip setup: rates and vehicle</source>
        <translatorcomment>The trip setup sheet&apos;s subtitle</translatorcomment>
        <translation>ދަތުރުގެ ސެޓަޕް: ރޭޓާއި އުޅަނދު</translation>
    </message>
    <message>
        <source>VUVUV #: %1</source>
        <extracomment>The driver card: the driver&apos;s place in the vehicle queue (Vuvuv)</extracomment>
        <translation>Vuvuv ނަންބަރު: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>The driver card&apos;s queue place when the vehicle is not known</extracomment>
        <translation>ނެތް</translation>
    </message>
    <message>
        <source>ON TRIP</source>
        <translatorcomment>The driver card: the vehicle is out on a trip</translatorcomment>
        <translation>ދަތުރުގައި</translation>
    </message>
    <message>
        <source>TR-ID: NOT ASSIGNED</source>
        <extracomment>The vehicle sheet: the transport request&apos;s number, not given yet</extracomment>
        <translation>ދަތުރުގެ ID: ކަނޑައަޅާފައެއް ނެތް</translation>
    </message>
    <message>
        <source>TR-ID: %1</source>
        <translatorcomment>The driver card: the assigned transport request&apos;s ID</translatorcomment>
        <translation>ދަތުރުގެ ID: %1</translation>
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
    <message>
        <source>Extra charge</source>
        <translatorcomment>ExtraChargePanel</translatorcomment>
        <translation>އިތުރު ފީ</translation>
    </message>
    <message>
        <source>Added on top of the trip&apos;s fare, with what it was for.</source>
        <translatorcomment>The text under the extra charge toggle</translatorcomment>
        <translation>ދަތުރުގެ އަގުގެ އިތުރަށް، އެއީ ކީއްވެގެންކަން ލިޔެގެން.</translation>
    </message>
    <message>
        <source>Waiting, loading help…</source>
        <translatorcomment>A field&apos;s placeholder while its help loads</translatorcomment>
        <translation>މަޑުކުރޭ، އެހީ ލޯޑު ކުރަނީ…</translation>
    </message>
</context>
<context>
    <name>Fare</name>
    <message>
        <source>Special Trip Rate (for 1 hour): %1 MVR</source>
        <extracomment>The fare&apos;s note of a special trip (stored with the entry); %1 is the amount</extracomment>
        <translation>ޚާއްޞަ ދަތުރުގެ ރޭޓް (1 ގަޑިއިރަށް): %1 MVR</translation>
    </message>
    <message>
        <source>Day Minutes: %1</source>
        <translatorcomment>The form&apos;s fare breakdown or the receipt: the day minutes</translatorcomment>
        <translation>ދުވާލު މިނެޓް: %1</translation>
    </message>
    <message>
        <source>Night Minutes: %1</source>
        <translatorcomment>The form&apos;s fare breakdown or the receipt: the night minutes</translatorcomment>
        <translation>ރޭގަނޑު މިނެޓް: %1</translation>
    </message>
    <message>
        <source>Total Cost: %1 MVR</source>
        <translatorcomment>The form&apos;s fare breakdown: the trip&apos;s whole fare</translatorcomment>
        <translation>ޖުމްލަ އަގު: %1 MVR</translation>
    </message>
    <message>
        <source>TRIP IS CHARGED FOR 1 HOUR</source>
        <translatorcomment>The fare breakdown: the trip is priced as one hour</translatorcomment>
        <translation>ދަތުރަށް އަގު ނަގަނީ 1 ގަޑިއިރަށް</translation>
    </message>
    <message>
        <source>Trip was charged: %1 MVR for 60 minuntes</source>
        <extracomment>The fare&apos;s note of a trip charged the minimum (stored with the entry)</extracomment>
        <translation>ދަތުރަށް ނެގި އަގު: 60 މިނެޓަށް %1 MVR</translation>
    </message>
    <message>
        <source>Trip was charged: %1 MVR for an hour</source>
        <translatorcomment>The fare breakdown: the hourly charge</translatorcomment>
        <translation>ދަތުރަށް ނެގި އަގު: އެއް ގަޑިއިރަށް %1 MVR</translation>
    </message>
    <message>
        <source>Extra Day Minutes: %1</source>
        <translatorcomment>The fare breakdown: day minutes after the first hour</translatorcomment>
        <translation>އިތުރު ދުވާލު މިނެޓް: %1</translation>
    </message>
    <message>
        <source>Extra Night Minutes: %1</source>
        <translatorcomment>The fare breakdown: night minutes after the first hour</translatorcomment>
        <translation>އިތުރު ރޭގަނޑު މިނެޓް: %1</translation>
    </message>
    <message>
        <source>RarurUdid - Charge: Rf %1</source>
        <translatorcomment>The form: the hourly RarurUdid charge (RarurUdid is a name, kept)</translatorcomment>
        <translation>RarurUdid - އަގު: Rf %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Restore from a Kelvaro backup</source>
        <translatorcomment>The file picker&apos;s title: pick a backup to restore</translatorcomment>
        <translation>Kelvaro ބެކަޕަކުން ރިސްޓޯ ކުރޭ</translation>
    </message>
    <message>
        <source>Import trips from a CSV file</source>
        <translatorcomment>The import panel&apos;s title or the file picker&apos;s title</translatorcomment>
        <translation>CSV ފައިލަކުން ދަތުރުތައް އިމްޕޯޓްކުރޭ</translation>
    </message>
    <message>
        <source>No camera here: pick a photo of the bill</source>
        <translatorcomment>The bill photo chooser when the phone has no camera</translatorcomment>
        <translation>މިތާ ކެމެރާއެއް ނެތް: ބިލުގެ ފޮޓޯއެއް ހޮވާ</translation>
    </message>
    <message>
        <source>Pick a photo of the bill</source>
        <translatorcomment>The file picker&apos;s title</translatorcomment>
        <translation>ބިލުގެ ފޮޓޯއެއް ހޮވާ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translatorcomment>A button: take a photo of the bill with the camera</translatorcomment>
        <translation>ފޮޓޯ ނަގާ</translation>
    </message>
</context>
<context>
    <name>FilterPanel</name>
    <message>
        <source>Summaries and search</source>
        <translatorcomment>The records sheet&apos;s title</translatorcomment>
        <translation>ޚުލާޞާއާއި ހޯދުން</translation>
    </message>
    <message>
        <source>Totals of a month or a year</source>
        <translatorcomment>The text under the filter&apos;s tabs</translatorcomment>
        <translation>މަހެއްގެ ނުވަތަ އަހަރެއްގެ ޖުމްލަ</translation>
    </message>
    <message>
        <source>Year</source>
        <translatorcomment>The filter field&apos;s placeholder</translatorcomment>
        <translation>އަހަރު</translation>
    </message>
    <message>
        <source>Month</source>
        <translatorcomment>The filter field&apos;s placeholder</translatorcomment>
        <translation>މަސް</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>A button or tab: show only the entries of a month or year</translatorcomment>
        <translation>ފިލްޓަރ</translation>
    </message>
    <message>
        <source>Month totals</source>
        <translatorcomment>A tab: totals of one month</translatorcomment>
        <translation>މަހުގެ ޖުމްލަ</translation>
    </message>
    <message>
        <source>Year totals</source>
        <translatorcomment>A tab: totals of one year</translatorcomment>
        <translation>އަހަރުގެ ޖުމްލަ</translation>
    </message>
    <message>
        <source>One entry by its number</source>
        <translatorcomment>The find tab&apos;s text: one entry by its number</translatorcomment>
        <translation>ނަންބަރުން އެއް އެންޓްރީ</translation>
    </message>
    <message>
        <source>Entry number</source>
        <translatorcomment>The find field&apos;s placeholder: an entry&apos;s number</translatorcomment>
        <translation>އެންޓްރީ ނަންބަރު</translation>
    </message>
    <message>
        <source>Search</source>
        <translatorcomment>A button or tab: search the log by a word</translatorcomment>
        <translation>ބަހުން ހޯދާ</translation>
    </message>
    <message>
        <source>Entries by a word of their details</source>
        <translatorcomment>The search tab&apos;s text: find entries by a word</translatorcomment>
        <translation>ތަފްޞީލުގައިވާ ބަހަކުން އެންޓްރީތައް</translation>
    </message>
    <message>
        <source>Name or details</source>
        <translatorcomment>The search field&apos;s placeholder</translatorcomment>
        <translation>ނަން ނުވަތަ ތަފްޞީލު</translation>
    </message>
    <message>
        <source>Find</source>
        <translatorcomment>A button: find the entry by its number</translatorcomment>
        <translation>ހޯދައި ދައްކާ</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>FilterPanel</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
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
        <source>Trip</source>
        <translatorcomment>HistoryView</translatorcomment>
        <translation>ދަތުރު</translation>
    </message>
    <message>
        <source>Expense</source>
        <translatorcomment>HistoryView</translatorcomment>
        <translation>ޚަރަދު</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translatorcomment>The history&apos;s empty state title</translatorcomment>
        <translation>މިތާ އަދި އެއްވެސް އެއްޗެއް ނެތް</translation>
    </message>
    <message>
        <source>Trips and expenses you save show here, month by month.</source>
        <translatorcomment>The history&apos;s empty state text</translatorcomment>
        <translation>ރައްކާކުރާ ދަތުރުތަކާއި ޚަރަދުތައް މިތާ ފެންނާނީ، މަހުން މަހަށް.</translation>
    </message>
    <message>
        <source>New entry</source>
        <translatorcomment>The form&apos;s title: a new trip or expense</translatorcomment>
        <translation>އައު އެންޓްރީ</translation>
    </message>
    <message>
        <source>Months</source>
        <translatorcomment>A chart&apos;s axis caption</translatorcomment>
        <translation>މަސްތައް</translation>
    </message>
    <message>
        <source>This month</source>
        <translatorcomment>A caption: this month&apos;s totals</translatorcomment>
        <translation>މިމަސް</translation>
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
    <message>
        <source>MVR</source>
        <translatorcomment>The currency mark, kept</translatorcomment>
        <translation>MVR</translation>
    </message>
    <message>
        <source>Charts</source>
        <translatorcomment>A button or title: the income and expense charts</translatorcomment>
        <translation>ޗާޓުތައް</translation>
    </message>
    <message>
        <source>Today</source>
        <translatorcomment>A caption: today&apos;s totals</translatorcomment>
        <translation>މިއަދު</translation>
    </message>
    <message>
        <source>This month</source>
        <translatorcomment>A caption: this month&apos;s totals</translatorcomment>
        <translation>މިމަސް</translation>
    </message>
    <message>
        <source>All time</source>
        <translatorcomment>A caption: the totals of the whole log</translatorcomment>
        <translation>ހުރިހާ ވަގުތެއް</translation>
    </message>
    <message numerus="yes">
        <source>%n trip(s)</source>
        <extracomment>The home totals of a period: how many trips</extracomment>
        <translation>
            <numerusform>%n ދަތުރު</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
            <numerusform>%n ދަތުރު</numerusform>
        </translation>
    </message>
    <message>
        <source> · %1 unpaid</source>
        <extracomment>The home totals of a period, after the trips: how many of them are unpaid</extracomment>
        <translation> · %1 ނުދައްކާ</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Replace the log?</source>
        <translatorcomment>The restore or import question&apos;s title</translatorcomment>
        <translation>ރެކޯޑު ބަދަލުކުރަންތަ؟</translation>
    </message>
    <message>
        <source>Import trips</source>
        <translatorcomment>The import panel&apos;s title</translatorcomment>
        <translation>ދަތުރުތައް އިމްޕޯޓްކުރޭ</translation>
    </message>
    <message>
        <source>The log is replaced by what this file gives:</source>
        <translatorcomment>The restore or import question, above the file&apos;s summary</translatorcomment>
        <translation>ރެކޯޑުގެ ބަދަލުގައި ލިބޭނީ މި ފައިލުގައިވާ އެއްޗެހި:</translation>
    </message>
    <message>
        <source>Replace log</source>
        <translatorcomment>A button: replace the whole log with the backup or file</translatorcomment>
        <translation>ރެކޯޑު ބަދަލުކުރޭ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>The entries of the file replace every entry of the log.</source>
        <translatorcomment>The import panel&apos;s warning</translatorcomment>
        <translation>ފައިލުގެ އެންޓްރީތަކުން ރެކޯޑުގެ ހުރިހާ އެންޓްރީއެއްގެ ބަދަލު ކުރާނެ.</translation>
    </message>
    <message>
        <source>Pick a CSV file</source>
        <translatorcomment>A button: choose a CSV file on the phone</translatorcomment>
        <translation>CSV ފައިލެއް ހޮވާ</translation>
    </message>
    <message>
        <source>Download and import</source>
        <translatorcomment>A button: download the CSV from the link and import it</translatorcomment>
        <translation>ޑައުންލޯޑްކޮށް އިމްޕޯޓްކުރޭ</translation>
    </message>
    <message>
        <source>Get the sample file</source>
        <translatorcomment>A button: save a sample CSV file to see its layout</translatorcomment>
        <translation>ނަމޫނާ ފައިލު ނަގާ</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>ImportPanel</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
</context>
<context>
    <name>ImportRecords</name>
    <message>
        <source>Entries to import: %1</source>
        <translatorcomment>The import preview: how many entries the file has</translatorcomment>
        <translation>އިމްޕޯޓް ކުރާ އެންޓްރީ: %1</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1</source>
        <translatorcomment>The import preview: %1 says why</translatorcomment>
        <translation>މި ފައިލު އިމްޕޯޓް ނުކުރެވޭނެ: %1</translation>
    </message>
    <message>
        <source>This file holds no entries: replacing your log with it would empty the log.</source>
        <translatorcomment>The import preview&apos;s warning</translatorcomment>
        <translation>މި ފައިލުގައި އެއްވެސް އެންޓްރީއެއް ނެތް: މީގެ ބަދަލުގައި ރެކޯޑު ބަދަލުކުރިއްޔާ ރެކޯޑު ހުސްވާނެ.</translation>
    </message>
    <message>
        <source>Lines skipped: %1</source>
        <translatorcomment>The import preview: lines that do not read</translatorcomment>
        <translation>ދޫކޮށްލެވުނު ލައިން: %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <extracomment>The import preview: a skipped line&apos;s number and why it was skipped</extracomment>
        <translation>ލައިން %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translatorcomment>The import preview: how many more lines do not read</translatorcomment>
        <translation>… އަދި އިތުރު %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <extracomment>The import preview: the first and last dates of the file&apos;s entries</extracomment>
        <translation>%1 އިން %2 އަށް</translation>
    </message>
    <message>
        <source>No dates</source>
        <translatorcomment>The import preview: the file has no dates</translatorcomment>
        <translation>ތާރީޚެއް ނެތް</translation>
    </message>
    <message>
        <source>Income: %1 MVR</source>
        <translatorcomment>The import preview: the file&apos;s fares</translatorcomment>
        <translation>އާމްދަނީ: %1 MVR</translation>
    </message>
    <message>
        <source>Expense: %1 MVR</source>
        <translatorcomment>The import preview: the file&apos;s expenses</translatorcomment>
        <translation>ޚަރަދު: %1 MVR</translation>
    </message>
    <message>
        <source>Importing… </source>
        <translatorcomment>Progress: the file&apos;s entries are being imported</translatorcomment>
        <translation>އިމްޕޯޓް ކުރަނީ… </translation>
    </message>
    <message>
        <source>Reading the file… </source>
        <translatorcomment>Progress: the file is read</translatorcomment>
        <translation>ފައިލު ކިޔަނީ… </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>%1%2%</source>
        <extracomment>The import&apos;s progress: what it does (%1), then how far it is (a percentage)</extracomment>
        <translation>%1%2%</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translatorcomment>Progress: the work is being stopped</translatorcomment>
        <translation>ކެންސަލް ކުރަނީ…</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kelvaro</source>
        <translatorcomment>The app&apos;s name, kept</translatorcomment>
        <translation>Kelvaro</translation>
    </message>
</context>
<context>
    <name>MainPanel</name>
    <message>
        <source>The port&apos;s vehicle queue</source>
        <translatorcomment>The queue page&apos;s title</translatorcomment>
        <translation>ބަނދަރުގެ އުޅަނދުތަކުގެ ކިއު</translation>
    </message>
    <message>
        <source>More</source>
        <translatorcomment>A button that opens the menu with more choices</translatorcomment>
        <translation>އިތުރަށް</translation>
    </message>
    <message>
        <source>Filter</source>
        <translatorcomment>A button or tab: show only the entries of a month or year</translatorcomment>
        <translation>ފިލްޓަރ</translation>
    </message>
    <message>
        <source>Import</source>
        <translatorcomment>A button: import trips from a CSV file</translatorcomment>
        <translation>އިމްޕޯޓް</translation>
    </message>
    <message>
        <source>Export</source>
        <translatorcomment>A button: export the trips as a CSV file</translatorcomment>
        <translation>އެކްސްޕޯޓް</translation>
    </message>
    <message>
        <source>Statement</source>
        <translatorcomment>A button: make the month&apos;s statement PDF</translatorcomment>
        <translation>ސްޓޭޓްމަންޓް</translation>
    </message>
    <message>
        <source>Trip setup</source>
        <translatorcomment>A button and the sheet&apos;s title: rates and vehicle</translatorcomment>
        <translation>ދަތުރުގެ ސެޓަޕް</translation>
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
        <translatorcomment>The app&apos;s shell: sign-in, the tab bar, the driver card</translatorcomment>
        <translation>ގާޑި: ޕިކަޕް</translation>
    </message>
    <message>
        <source>Telegram ID</source>
        <translatorcomment>The sign-in field: the driver&apos;s Telegram ID (kept as a name)</translatorcomment>
        <translation>Telegram ID</translation>
    </message>
    <message>
        <source>6 digit PIN</source>
        <translatorcomment>The sign-in field: the PIN sent to Telegram</translatorcomment>
        <translation>6 ޑިޖިޓުގެ PIN</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translatorcomment>The sign-in button when the driver signed in before</translatorcomment>
        <translation>ކުރިއަށް</translation>
    </message>
    <message>
        <source>Send PIN</source>
        <translatorcomment>The sign-in button that sends a PIN to Telegram</translatorcomment>
        <translation>PIN ފޮނުވާ</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>A button or title: sign in to the app</translatorcomment>
        <translation>ސައިން އިން</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translatorcomment>A button: sign out of the app</translatorcomment>
        <translation>ސައިން އައުޓް</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translatorcomment>A button: open the Telegram app</translatorcomment>
        <translation>Telegram ހުޅުވާ</translation>
    </message>
    <message>
        <source>Home</source>
        <translatorcomment>A tab: the home page</translatorcomment>
        <translation>ހޯމް</translation>
    </message>
    <message>
        <source>Trips</source>
        <translatorcomment>A tab: the trips page</translatorcomment>
        <translation>ދަތުރުތައް</translation>
    </message>
    <message>
        <source>All trips</source>
        <translatorcomment>A button: the history of all trips</translatorcomment>
        <translation>ހުރިހާ ދަތުރެއް</translation>
    </message>
    <message>
        <source>Vuvuv</source>
        <translatorcomment>The queue tab&apos;s name (a product name, kept)</translatorcomment>
        <translation>Vuvuv</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translatorcomment>A button: fetch the data again</translatorcomment>
        <translation>އާކުރޭ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>The app&apos;s shell: sign-in, the tab bar, the driver card</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
    <message>
        <source>You have signed in before, click Proceed to sign in</source>
        <translatorcomment>The sign-in status when the driver signed in before (Proceed is the button)</translatorcomment>
        <translation>ކުރިން ސައިން އިން ކޮށްފައިވޭ، ސައިން އިން ކުރަން ކުރިއަށް އަށް ފިތާ</translation>
    </message>
    <message>
        <source>Enter your Telegram ID to continue</source>
        <translatorcomment>The sign-in status: what to type</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ތިބާގެ Telegram ID ލިޔޭ</translation>
    </message>
    <message>
        <source>CODE: %1</source>
        <translatorcomment>The vehicle card: the driver&apos;s short code</translatorcomment>
        <translation>ކޯޑު: %1</translation>
    </message>
    <message>
        <source>Last updated: %1</source>
        <translatorcomment>The vehicle card: when the data was fetched</translatorcomment>
        <translation>ފަހުން އާކުރީ: %1</translation>
    </message>
</context>
<context>
    <name>MediaHandle</name>
    <message>
        <source>Entry ID: %1</source>
        <translatorcomment>The bill photo viewer: the entry&apos;s number</translatorcomment>
        <translation>އެންޓްރީ ID: %1</translation>
    </message>
</context>
<context>
    <name>MemeroTrip</name>
    <message>
        <source>Continue</source>
        <translatorcomment>A button: go on with the unfinished trip</translatorcomment>
        <translation>ކުރިއަށް</translation>
    </message>
    <message>
        <source>Discard</source>
        <translatorcomment>A button: throw away what was typed or the unfinished trip</translatorcomment>
        <translation>އުކާލާ</translation>
    </message>
</context>
<context>
    <name>MemoryTripNotification</name>
    <message>
        <source>Unfinished trip</source>
        <translatorcomment>The title when a trip was left unfinished</translatorcomment>
        <translation>ނުނިމި ހުރި ދަތުރު</translation>
    </message>
    <message>
        <source>%1 since it started</source>
        <extracomment>The unfinished trip&apos;s card: %1 is the time since the trip started</extracomment>
        <translation>ފެށުނު ފަހުން %1</translation>
    </message>
    <message>
        <source>Discard</source>
        <translatorcomment>A button: throw away what was typed or the unfinished trip</translatorcomment>
        <translation>އުކާލާ</translation>
    </message>
    <message>
        <source>Discard the unfinished trip?</source>
        <translatorcomment>The question before the unfinished trip is thrown away</translatorcomment>
        <translation>ނުނިމި ހުރި ދަތުރު އުކާލަންތަ؟</translation>
    </message>
    <message>
        <source>Its details and times are thrown away. Continue keeps them.</source>
        <translatorcomment>The unfinished trip question&apos;s text (Continue is the button)</translatorcomment>
        <translation>އޭގެ ތަފްޞީލާއި ވަގުތުތައް އުކާލެވޭނެ. ކުރިއަށް އަށް ފިތާލީމަ އެ ބެހެއްޓޭނެ.</translation>
    </message>
</context>
<context>
    <name>MonthStatement</name>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>Making the statement… %1%</source>
        <extracomment>The statement&apos;s progress (a percentage)</extracomment>
        <translation>ސްޓޭޓްމަންޓް ހަދަނީ… %1%</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translatorcomment>Progress: the work is being stopped</translatorcomment>
        <translation>ކެންސަލް ކުރަނީ…</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <source>Bill photo</source>
        <translatorcomment>A title: the photo of the expense&apos;s paper bill</translatorcomment>
        <translation>ބިލުގެ ފޮޓޯ</translation>
    </message>
    <message>
        <source>Take a photo of the paper bill or pick one you have. It is cropped to a tall frame.</source>
        <translatorcomment>The bill photo chooser&apos;s text</translatorcomment>
        <translation>ކަރުދާހުގެ ބިލުގެ ފޮޓޯއެއް ނަގާ ނުވަތަ އޮތް ފޮޓޯއެއް ހޮވާ. އެ ފޮޓޯ ކަނޑާލެވޭނީ ދިގު ފްރޭމަކަށް.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translatorcomment>A button: take the bill photo with the camera</translatorcomment>
        <translation>ކެމެރާ</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translatorcomment>A button: pick the bill photo from the phone&apos;s pictures</translatorcomment>
        <translation>ފޮޓޯތައް</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
</context>
<context>
    <name>PhotoViewer</name>
    <message>
        <source>Share</source>
        <translatorcomment>A button: share the file</translatorcomment>
        <translation>ޝެއަރ ކުރޭ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>A button: delete the entry</translatorcomment>
        <translation>ފޮހެލާ</translation>
    </message>
</context>
<context>
    <name>PrayerCard</name>
    <message>
        <source>Prayer times (web)</source>
        <translatorcomment>The prayer card&apos;s title when the times come from the web</translatorcomment>
        <translation>ނަމާދު ވަގުތުތައް (ވެބް)</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translatorcomment>The prayer card&apos;s title</translatorcomment>
        <translation>ނަމާދު ވަގުތުތައް</translation>
    </message>
    <message>
        <source>Shift the prayer times</source>
        <translatorcomment>The prayer card&apos;s button (read aloud): move all prayer times by minutes</translatorcomment>
        <translation>ނަމާދު ވަގުތުތައް ކުރިއަށް ނުވަތަ ފަހަތަށް ޖައްސާ</translation>
    </message>
    <message>
        <source>Today (%1 min)</source>
        <extracomment>The prayer card&apos;s tab: today&apos;s times, shifted by %1 minutes</extracomment>
        <translation>މިއަދު (%1 މިނެޓް)</translation>
    </message>
    <message>
        <source>Today</source>
        <translatorcomment>A caption: today&apos;s totals</translatorcomment>
        <translation>މިއަދު</translation>
    </message>
    <message>
        <source>From the web</source>
        <translatorcomment>A caption: the prayer times come from the web</translatorcomment>
        <translation>ވެބުން</translation>
    </message>
    <message>
        <source>Shift all prayer times</source>
        <translatorcomment>The prayer card&apos;s title for moving all times by minutes</translatorcomment>
        <translation>ހުރިހާ ނަމާދު ވަގުތެއް ޖައްސާ</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>PrayerCard</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translatorcomment>A number of minutes</translatorcomment>
        <translation>%1 މިނެޓް</translation>
    </message>
</context>
<context>
    <name>Push</name>
    <message>
        <source>Kelvaro would like to send you notifications</source>
        <translatorcomment>The notification permission question</translatorcomment>
        <translation>Kelvaro އިން ތިބާއަށް ނޮޓިފިކޭޝަން ފޮނުވަން ބޭނުން</translation>
    </message>
    <message>
        <source>Allow</source>
        <translatorcomment>A button: let the app send notifications</translatorcomment>
        <translation>ހުއްދަ ދޭ</translation>
    </message>
    <message>
        <source>Don&apos;t allow</source>
        <translatorcomment>A button: do not let the app send notifications</translatorcomment>
        <translation>ހުއްދަ ނުދޭ</translation>
    </message>
    <message>
        <source>Open</source>
        <translatorcomment>A button: open the notification or file</translatorcomment>
        <translation>ހުޅުވާ</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translatorcomment>A button: put the notification away</translatorcomment>
        <translation>ދޫކޮށްލާ</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translatorcomment>The notification card: how many more notifications</translatorcomment>
        <translation>އިތުރު %1</translation>
    </message>
</context>
<context>
    <name>PushPermissionDialog</name>
    <message>
        <source>Notifications</source>
        <translatorcomment>The settings&apos; section title</translatorcomment>
        <translation>ނޮޓިފިކޭޝަންތައް</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <source>the answer could not be read</source>
        <extracomment>The queue page, after &quot;Could not update the queue: &quot;</extracomment>
        <translation>ޖަވާބު ކިޔޭ ގޮތެއް ނުވި</translation>
    </message>
    <message>
        <source>the port reported an error</source>
        <extracomment>The queue page, after &quot;Could not update the queue: &quot;</extracomment>
        <translation>ބަނދަރުން މައްސަލައެއް ރިޕޯޓް ކުރި</translation>
    </message>
    <message>
        <source>Updated at %1</source>
        <extracomment>The queue page: the time the list was fetched</extracomment>
        <translation>އާކުރީ %1 ގައި</translation>
    </message>
    <message>
        <source>Could not update the queue: %1. The list is from %2.</source>
        <translatorcomment>The queue page: the fetch failed (%1 why), the list shown is from %2</translatorcomment>
        <translation>ކިއު އާ ނުކުރެވުނު: %1. ލިސްޓަކީ %2 ގެ ލިސްޓު.</translation>
    </message>
    <message>
        <source>Could not update the queue: %1.</source>
        <translatorcomment>The queue page: the fetch failed, %1 says why</translatorcomment>
        <translation>ކިއު އާ ނުކުރެވުނު: %1.</translation>
    </message>
</context>
<context>
    <name>QueuePage</name>
    <message>
        <source>Lorries (%1)</source>
        <translatorcomment>The queue page&apos;s tab: lorries and how many</translatorcomment>
        <translation>ލޮރީ (%1)</translation>
    </message>
    <message>
        <source>Pickups (%1)</source>
        <translatorcomment>The queue page&apos;s tab: pickups and how many</translatorcomment>
        <translation>ޕިކަޕް (%1)</translation>
    </message>
    <message>
        <source>Release to refresh</source>
        <translatorcomment>The queue list: let go to fetch again</translatorcomment>
        <translation>އާކުރަން ދޫކޮށްލާ</translation>
    </message>
    <message>
        <source>Pull to refresh</source>
        <translatorcomment>The queue list: pull it down to fetch again</translatorcomment>
        <translation>އާކުރަން ދަމާ</translation>
    </message>
    <message>
        <source>Driver code %1</source>
        <translatorcomment>A queue row: the driver&apos;s code</translatorcomment>
        <translation>ޑްރައިވަރު ކޯޑު %1</translation>
    </message>
    <message>
        <source>Your vehicle</source>
        <translatorcomment>The vehicle sheet&apos;s title</translatorcomment>
        <translation>ތިބާގެ އުޅަނދު</translation>
    </message>
    <message>
        <source>No pickups in the queue</source>
        <translatorcomment>The queue page when no pickup waits</translatorcomment>
        <translation>ކިއުގައި ޕިކަޕެއް ނެތް</translation>
    </message>
    <message>
        <source>No lorries in the queue</source>
        <translatorcomment>The queue page when no lorry waits</translatorcomment>
        <translation>ކިއުގައި ލޮރީއެއް ނެތް</translation>
    </message>
    <message>
        <source>Pull down or tap refresh to look again.</source>
        <translatorcomment>The queue page&apos;s empty state</translatorcomment>
        <translation>އަލުން ބަލަން ތިރިއަށް ދަމާ ނުވަތަ އާކުރޭއަށް ފިތާ.</translation>
    </message>
</context>
<context>
    <name>ReceiptPanel</name>
    <message>
        <source>TRIP RECEIPT</source>
        <translatorcomment>The receipt&apos;s heading</translatorcomment>
        <translation>ދަތުރުގެ ރަސީދު</translation>
    </message>
    <message>
        <source>Start
End</source>
        <translatorcomment>The receipt, two lines: the trip&apos;s start and end times</translatorcomment>
        <translation>ފެށުން
ނިމުން</translation>
    </message>
    <message>
        <source>Day minutes
Night minutes</source>
        <translatorcomment>The receipt, two lines: the trip&apos;s day and night minutes</translatorcomment>
        <translation>ދުވާލު މިނެޓް
ރޭގަނޑު މިނެޓް</translation>
    </message>
    <message>
        <source>Day rate
Night rate</source>
        <translatorcomment>The receipt, two lines: the rates per minute</translatorcomment>
        <translation>ދުވާލު ރޭޓް
ރޭގަނޑު ރޭޓް</translation>
    </message>
    <message>
        <source>Day price
Night price</source>
        <translatorcomment>The receipt, two lines: the day and night minutes&apos; price</translatorcomment>
        <translation>ދުވާލު އަގު
ރޭގަނޑު އަގު</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>ReceiptPanel</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
    <message>
        <source>Save and share</source>
        <translatorcomment>The receipt&apos;s button: save the receipt as a picture and share it</translatorcomment>
        <translation>ރައްކާކޮށް ޝެއަރ ކުރޭ</translation>
    </message>
</context>
<context>
    <name>Receipts</name>
    <message>
        <source>Trip Number: %1</source>
        <extracomment>The receipt: the entry&apos;s number</extracomment>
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
        <extracomment>The receipt: the trip&apos;s minutes, day and night together</extracomment>
        <translation>ޖުމްލަ މިނެޓް: %1</translation>
    </message>
    <message>
        <source>Total MVR %1</source>
        <extracomment>The receipt: the amount to pay, fare and extra charge</extracomment>
        <translation>ޖުމްލަ MVR %1</translation>
    </message>
    <message>
        <source>PAID</source>
        <extracomment>The receipt: whether the driver has been paid for the trip</extracomment>
        <translation>ދައްކާފައި</translation>
    </message>
    <message>
        <source>UNPAID</source>
        <translatorcomment>The receipt&apos;s seal: the trip is not paid yet</translatorcomment>
        <translation>ނުދައްކާ</translation>
    </message>
    <message>
        <source>Thank you for riding with us.</source>
        <translatorcomment>The receipt&apos;s footer</translatorcomment>
        <translation>އަހަރެމެންނާއެކު ދަތުރުކުރީތީ ޝުކުރިއްޔާ.</translation>
    </message>
</context>
<context>
    <name>RestoreConfirmDialog</name>
    <message>
        <source>Your log as it is now is kept first, so it can be brought back.</source>
        <translatorcomment>The restore question: the current log is saved first</translatorcomment>
        <translation>ރެކޯޑު މިހާރު އޮތް ގޮތަށް ފުރަތަމަ ރައްކާކުރެވޭނެ، އަނބުރާ ގެނެވޭނެ ގޮތަށް.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>Replace log</source>
        <translatorcomment>A button: replace the whole log with the backup or file</translatorcomment>
        <translation>ރެކޯޑު ބަދަލުކުރޭ</translation>
    </message>
</context>
<context>
    <name>SalatTimes</name>
    <message>
        <source>Refresh web prayer times</source>
        <translatorcomment>A button: fetch the prayer times from the web again</translatorcomment>
        <translation>ވެބުން ނަމާދު ވަގުތުތައް އާކުރޭ</translation>
    </message>
    <message>
        <source>Calculated by: %1</source>
        <translatorcomment>The prayer card: who calculated the web prayer times</translatorcomment>
        <translation>ހިސާބުކުރީ: %1</translation>
    </message>
</context>
<context>
    <name>SettingsSheet</name>
    <message>
        <source>Settings</source>
        <translatorcomment>The settings sheet&apos;s title</translatorcomment>
        <translation>ސެޓިންގްސް</translation>
    </message>
    <message>
        <source>TLQ Code</source>
        <translatorcomment>The settings field: the driver&apos;s code in TLQ</translatorcomment>
        <translation>TLQ ކޯޑު</translation>
    </message>
    <message>
        <source>Your driver code in TLQ, the port&apos;s vehicle queue</source>
        <translatorcomment>The text under the TLQ code field</translatorcomment>
        <translation>TLQ، ބަނދަރުގެ އުޅަނދުތަކުގެ ކިއުގައި ތިބާގެ ޑްރައިވަރު ކޯޑު</translation>
    </message>
    <message>
        <source>Phone notifications</source>
        <translatorcomment>A settings button: the phone&apos;s own setting for the app&apos;s notifications</translatorcomment>
        <translation>ފޯނުގެ ނޮޓިފިކޭޝަން</translation>
    </message>
    <message>
        <source>The phone&apos;s own setting for Kelvaro&apos;s notifications</source>
        <translatorcomment>The text under the button that opens the phone&apos;s setting</translatorcomment>
        <translation>Kelvaro ގެ ނޮޓިފިކޭޝަންތަކަށް ފޯނުގެ ސެޓިންގް</translation>
    </message>
</context>
<context>
    <name>ShareDialog</name>
    <message>
        <source>Save a copy as</source>
        <translatorcomment>The file picker&apos;s title: where to save a copy</translatorcomment>
        <translation>ކޮޕީއެއް ރައްކާކުރާ ނަން</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translatorcomment>A button: look for a file on the phone</translatorcomment>
        <translation>ހޯދާ…</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translatorcomment>A button or title: save a copy of the file</translatorcomment>
        <translation>ކޮޕީއެއް ރައްކާކުރޭ</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>ShareDialog</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>App review team account accessed.</source>
        <translatorcomment>The sign-in status for the review account</translatorcomment>
        <translation>އެޕް ރިވިއު ޓީމުގެ އެކައުންޓަށް ވަދެވިއްޖެ.</translation>
    </message>
    <message>
        <source>The ID entered is not registered yet.</source>
        <translatorcomment>The sign-in status</translatorcomment>
        <translation>ލިޔުނު ID އަދި ރަޖިސްޓަރީ ނުކުރޭ.</translation>
    </message>
    <message>
        <source>Checking Database, please wait!</source>
        <translatorcomment>The sign-in status while the ID is checked</translatorcomment>
        <translation>ޑޭޓާބޭސް ޗެކްކުރަނީ، މަޑުކުރައްވާ!</translation>
    </message>
    <message>
        <source>An error occured - Check network</source>
        <translatorcomment>The sign-in status when the server cannot be reached</translatorcomment>
        <translation>މައްސަލައެއް ދިމާވެއްޖެ - ނެޓްވޯކް ޗެކްކުރޭ</translation>
    </message>
    <message>
        <source>Your ID is found, press Send Pin to proceed!</source>
        <translatorcomment>The sign-in status (Send PIN is the button)</translatorcomment>
        <translation>ތިބާގެ ID ފެނިއްޖެ، ކުރިއަށް ދިއުމަށް PIN ފޮނުވާ އަށް ފިތާ!</translation>
    </message>
    <message>
        <source>Sending PIN to your Telegram</source>
        <translatorcomment>The sign-in status</translatorcomment>
        <translation>ތިބާގެ Telegram އަށް PIN ފޮނުވަނީ</translation>
    </message>
    <message>
        <source>Error: the PIN could not be made</source>
        <translatorcomment>The sign-in status</translatorcomment>
        <translation>މައްސަލައެއް: PIN ނުހެދުނު</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translatorcomment>The sign-in status: %1 says what went wrong</translatorcomment>
        <translation>މައްސަލައެއް: %1</translation>
    </message>
    <message>
        <source>We&apos;ve sent a PIN code to your Telegram</source>
        <translatorcomment>The sign-in status</translatorcomment>
        <translation>ތިބާގެ Telegram އަށް PIN ކޯޑެއް ފޮނުވިން</translation>
    </message>
    <message>
        <source>Enter your Telegram ID to continue</source>
        <translatorcomment>The sign-in status: what to type</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް ތިބާގެ Telegram ID ލިޔޭ</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <source>Kelvaro</source>
        <translatorcomment>The app&apos;s name, kept</translatorcomment>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Trip log for port drivers</source>
        <translatorcomment>The sign-in page: the app&apos;s one-line description</translatorcomment>
        <translation>ބަނދަރުގެ ޑްރައިވަރުންނަށް ދަތުރުތަކުގެ ރެކޯޑު</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translatorcomment>A button or title: sign in to the app</translatorcomment>
        <translation>ސައިން އިން</translation>
    </message>
    <message>
        <source>Telegram ID</source>
        <translatorcomment>The sign-in field: the driver&apos;s Telegram ID (kept as a name)</translatorcomment>
        <translation>Telegram ID</translation>
    </message>
    <message>
        <source>PIN</source>
        <translatorcomment>The sign-in field&apos;s caption</translatorcomment>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Not registered yet?</source>
        <translatorcomment>The sign-in page: a link for new drivers</translatorcomment>
        <translation>އަދި ރަޖިސްޓަރީ ނުވޭތަ؟</translation>
    </message>
</context>
<context>
    <name>SignOutSheet</name>
    <message>
        <source>Sign out?</source>
        <translatorcomment>The sign-out sheet&apos;s question</translatorcomment>
        <translation>ސައިން އައުޓް ކުރަންތަ؟</translation>
    </message>
    <message>
        <source>Your trips and settings stay on this phone.</source>
        <translatorcomment>The sign-in page: where the data is kept</translatorcomment>
        <translation>ތިބާގެ ދަތުރުތަކާއި ސެޓިންގްސް ހުންނާނީ މި ފޯނުގައި.</translation>
    </message>
</context>
<context>
    <name>StartupErrors</name>
    <message>
        <source>The app cannot start</source>
        <translatorcomment>The startup error panel&apos;s title</translatorcomment>
        <translation>އެޕް ފެށޭކަށް ނެތް</translation>
    </message>
    <message>
        <source>The app&apos;s own first copy of the log cannot be read (%1). Installing the app again puts it back.</source>
        <translatorcomment>The startup error panel: %1 says why</translatorcomment>
        <translation>އެޕްގެ އަމިއްލަ ފުރަތަމަ ރެކޯޑުގެ ކޮޕީ ކިޔެން ނެތް (%1). އެޕް އަލުން އިންސްޓޯލް ކުރީމަ އެ އަނބުރާ ލިބޭނެ.</translation>
    </message>
    <message>
        <source>The app&apos;s data folder cannot be written, so no log can be kept there (%1).</source>
        <translatorcomment>The startup error panel: %1 says why</translatorcomment>
        <translation>އެޕްގެ ޑޭޓާ ފޯލްޑަރަށް ލިޔެވެން ނެތީމަ، އެތާ ރެކޯޑެއް ނުބެހެއްޓޭނެ (%1).</translation>
    </message>
    <message>
        <source>The phone&apos;s storage is full</source>
        <translatorcomment>The startup error panel&apos;s title</translatorcomment>
        <translation>ފޯނުގެ ސްޓޯރޭޖް ފުރިއްޖެ</translation>
    </message>
    <message>
        <source>There is no space left to keep the log. Free some space, then tap Retry.</source>
        <translatorcomment>The startup error panel (Retry is the button)</translatorcomment>
        <translation>ރެކޯޑު ބަހައްޓާނެ ޖާގައެއް ނެތް. ޖާގަ ހުސްކޮށްފައި، އަލުން ބަލާ އަށް ފިތާ.</translation>
    </message>
    <message>
        <source>Your log cannot be opened</source>
        <translatorcomment>The startup error panel&apos;s title</translatorcomment>
        <translation>ތިބާގެ ރެކޯޑު ހުޅުވޭކަށް ނެތް</translation>
    </message>
    <message>
        <source>salat.db cannot be opened: %1. The file is kept as it is.</source>
        <translatorcomment>The startup error panel (salat.db is the log&apos;s file name, kept)</translatorcomment>
        <translation>salat.db ހުޅުވޭކަށް ނެތް: %1. ފައިލު އޮތް ގޮތަށް ބެހެއްޓިއްޖެ.</translation>
    </message>
    <message>
        <source>Your log is damaged</source>
        <translatorcomment>The startup error panel&apos;s title</translatorcomment>
        <translation>ތިބާގެ ރެކޯޑު ހަލާކުވެއްޖެ</translation>
    </message>
    <message>
        <source>salat.db failed its check: %1. Nothing is saved to it until you choose how to go on.</source>
        <translatorcomment>The startup error panel (salat.db is the log&apos;s file name, kept)</translatorcomment>
        <translation>salat.db ޗެކްކުރުމުގައި ފާސް ނުވި: %1. ކުރިއަށް ދާނެ ގޮތް ހޮވަންދެން އެއަށް އެއްވެސް އެއްޗެއް ރައްކާ ނުކުރެވޭނެ.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translatorcomment>A button: try to open the log again</translatorcomment>
        <translation>އަލުން ބަލާ</translation>
    </message>
    <message>
        <source>Start a new log</source>
        <translatorcomment>A button when the log cannot open: begin an empty log</translatorcomment>
        <translation>އައު ރެކޯޑެއް ފަށާ</translation>
    </message>
    <message>
        <source>Start from the latest backup</source>
        <translatorcomment>A button when the log cannot open: restore the latest backup</translatorcomment>
        <translation>އެންމެ ފަހުގެ ބެކަޕުން ފަށާ</translation>
    </message>
    <message>
        <source>Data folder: %1</source>
        <translatorcomment>The startup error panel: where the app keeps its data</translatorcomment>
        <translation>ޑޭޓާ ފޯލްޑަރު: %1</translation>
    </message>
    <message>
        <source>Start a new log to go on: the old file stays beside it as salat.db.damaged-YYYYMMDD-HHMMSS.</source>
        <translatorcomment>The startup error panel (the file name is kept)</translatorcomment>
        <translation>ކުރިއަށް ދިއުމަށް އައު ރެކޯޑެއް ފަށާ: ކުރީގެ ފައިލު salat.db.damaged-YYYYMMDD-HHMMSS ނަމުގައި އޭގެ ކައިރީގައި ހުންނާނެ.</translation>
    </message>
    <message>
        <source>Or start from the latest automatic backup, %1.</source>
        <translatorcomment>The startup error panel: %1 is the backup&apos;s date</translatorcomment>
        <translation>ނުވަތަ އެންމެ ފަހުގެ އޮޓޮމެޓިކް ބެކަޕް، %1 އިން ފަށާ.</translation>
    </message>
    <message>
        <source>%1
The old file could not be moved aside, so nothing was changed: %2</source>
        <translatorcomment>The startup error panel: %1 the fault, %2 why the old file stayed</translatorcomment>
        <translation>%1
ކުރީގެ ފައިލު ފަރާތަކަށް ނުޖެހުނީމަ، އެއްވެސް ބަދަލެއް ނުކުރެވުނު: %2</translation>
    </message>
    <message>
        <source>The backup could not be restored</source>
        <translatorcomment>The startup error panel</translatorcomment>
        <translation>ބެކަޕް ރިސްޓޯ ނުކުރެވުނު</translation>
    </message>
    <message>
        <source>%1
Your old log is kept beside the new one. Tap Retry to start a new log.
Data folder: %2</source>
        <translatorcomment>The startup error panel: %1 the fault, %2 the data folder (Retry is the button)</translatorcomment>
        <translation>%1
ކުރީގެ ރެކޯޑު އައު ރެކޯޑުގެ ކައިރީގައި ރައްކާކޮށްފައި. އައު ރެކޯޑެއް ފެށުމަށް އަލުން ބަލާ އަށް ފިތާ.
ޑޭޓާ ފޯލްޑަރު: %2</translation>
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
        <translation>މަސް: %1
ޖުމްލަ މިނެޓް: %2
އަދަދު (Rf): %3
ޚަރަދު (Rf): %4
ފައިދާ (Rf): %5</translation>
    </message>
    <message>
        <source>Year: %1
Total Minutes: %2
Amount (Rf): %3
Expense (Rf): %4
Profit (Rf): %5</source>
        <translatorcomment>The year totals, five lines</translatorcomment>
        <translation>އަހަރު: %1
ޖުމްލަ މިނެޓް: %2
އަދަދު (Rf): %3
ޚަރަދު (Rf): %4
ފައިދާ (Rf): %5</translation>
    </message>
    <message>
        <source>Expense ID: %1
Details: %2
Expense (Rf): %3</source>
        <translatorcomment>The found expense, three lines</translatorcomment>
        <translation>ޚަރަދު ނަންބަރު: %1
ތަފްޞީލު: %2
ޚަރަދު (Rf): %3</translation>
    </message>
    <message>
        <source>Trip ID: %1
Details: %2
Received (Rf): %3
Paid: %4</source>
        <extracomment>The filter panel&apos;s search answer for a trip; %4 is whether the driver was paid</extracomment>
        <translation>ދަތުރު ނަންބަރު: %1
ތަފްޞީލު: %2
ލިބުނު (Rf): %3
ދައްކާފައި: %4</translation>
    </message>
    <message>
        <source>True</source>
        <translatorcomment>The found trip&apos;s Paid line: yes</translatorcomment>
        <translation>އާނ</translation>
    </message>
    <message>
        <source>False</source>
        <translatorcomment>The found trip&apos;s Paid line: no</translatorcomment>
        <translation>ނޫން</translation>
    </message>
</context>
<context>
    <name>SuspendedCover</name>
    <message>
        <source>Account not active</source>
        <translatorcomment>The title when the driver&apos;s account waits for approval</translatorcomment>
        <translation>އެކައުންޓް އެކްޓިވް ނޫން</translation>
    </message>
    <message>
        <source>Your account is waiting for approval. Send these details to the office.</source>
        <translatorcomment>The text when the driver&apos;s account waits for approval</translatorcomment>
        <translation>ތިބާގެ އެކައުންޓް އެޕްރޫވަލަށް މަޑުކުރަނީ. މި ތަފްޞީލު އޮފީހަށް ފޮނުވާ.</translation>
    </message>
</context>
<context>
    <name>TimePickerDialog</name>
    <message>
        <source>END TIME</source>
        <translatorcomment>The time picker&apos;s heading: the trip&apos;s end</translatorcomment>
        <translation>ނިމުނު ވަގުތު</translation>
    </message>
    <message>
        <source>START TIME</source>
        <translatorcomment>The time picker&apos;s heading: the trip&apos;s start</translatorcomment>
        <translation>ފެށި ވަގުތު</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>OK</source>
        <translatorcomment>A button: accept the picked time or message</translatorcomment>
        <translation>ރަނގަޅު</translation>
    </message>
</context>
<context>
    <name>TimeWheels</name>
    <message>
        <source>Pick a time</source>
        <translatorcomment>The time picker&apos;s title</translatorcomment>
        <translation>ވަގުތެއް ހޮވާ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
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
    <message>
        <source>Expense details</source>
        <translatorcomment>A field: what the expense was for</translatorcomment>
        <translation>ޚަރަދުގެ ތަފްޞީލު</translation>
    </message>
    <message>
        <source>Trip details</source>
        <translatorcomment>A field: where the trip went, for whom</translatorcomment>
        <translation>ދަތުރުގެ ތަފްޞީލު</translation>
    </message>
    <message>
        <source>Payment received</source>
        <translatorcomment>A toggle: the driver was paid for the trip</translatorcomment>
        <translation>ފައިސާ ލިބިއްޖެ</translation>
    </message>
    <message>
        <source>Special trip</source>
        <translatorcomment>A toggle: a trip with a fixed amount for the first hour</translatorcomment>
        <translation>ޚާއްޞަ ދަތުރު</translation>
    </message>
    <message>
        <source>A fixed amount for the first hour</source>
        <translatorcomment>The text under the special trip toggle</translatorcomment>
        <translation>ފުރަތަމަ ގަޑިއިރަށް ކަނޑައެޅިފައިވާ އަދަދެއް</translation>
    </message>
    <message>
        <source>Special amount</source>
        <translatorcomment>A field&apos;s placeholder: the special trip&apos;s fixed amount</translatorcomment>
        <translation>ޚާއްޞަ އަދަދު</translation>
    </message>
    <message>
        <source>RarurUdid</source>
        <translatorcomment>A toggle&apos;s name (a name, kept; the Thaana says: by the hour)</translatorcomment>
        <translation>RarurUdid (ގަޑިއިރަށް)</translation>
    </message>
    <message>
        <source>One hourly charge instead of day and night rates</source>
        <translatorcomment>The text under the RarurUdid toggle</translatorcomment>
        <translation>ދުވާލާއި ރޭގަނޑުގެ ރޭޓުގެ ބަދަލުގައި ގަޑިއިރަކަށް އެއް އަގު</translation>
    </message>
    <message>
        <source>None</source>
        <translatorcomment>A value: nothing set</translatorcomment>
        <translation>ނެތް</translation>
    </message>
    <message>
        <source>Bill photo</source>
        <translatorcomment>A title: the photo of the expense&apos;s paper bill</translatorcomment>
        <translation>ބިލުގެ ފޮޓޯ</translation>
    </message>
    <message>
        <source>Change</source>
        <translatorcomment>A button: change the value</translatorcomment>
        <translation>ބަދަލުކުރޭ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translatorcomment>TripForm</translatorcomment>
        <translation>އަދަދު</translation>
    </message>
    <message>
        <source>minutes</source>
        <translatorcomment>After a number of minutes</translatorcomment>
        <translation>މިނެޓް</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translatorcomment>The question before unsaved changes are thrown away</translatorcomment>
        <translation>ބަދަލުތައް އުކާލަންތަ؟</translation>
    </message>
    <message>
        <source>Discard this expense?</source>
        <translatorcomment>The question before an unsaved expense is thrown away</translatorcomment>
        <translation>މި ޚަރަދު އުކާލަންތަ؟</translation>
    </message>
    <message>
        <source>Discard this trip?</source>
        <translatorcomment>The question before an unsaved trip is thrown away</translatorcomment>
        <translation>މި ދަތުރު އުކާލަންތަ؟</translation>
    </message>
    <message>
        <source>The stored entry stays as it was. Keep goes back to the form.</source>
        <translatorcomment>The discard question&apos;s text when editing a stored entry</translatorcomment>
        <translation>ރައްކާކުރި އެންޓްރީ ހުންނާނީ ކުރިން ހުރި ގޮތަށް. ބަހައްޓާ އަށް ފިތާލީމަ ފޯމަށް ދާނެ.</translation>
    </message>
    <message>
        <source>What you typed is thrown away. Keep goes back to the form.</source>
        <translatorcomment>The discard question&apos;s text (Keep is the button)</translatorcomment>
        <translation>ލިޔުނު އެއްޗެއް އުކާލެވޭނެ. ބަހައްޓާ އަށް ފިތާލީމަ ފޯމަށް ދާނެ.</translation>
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
    <message>
        <source>Mark: %1</source>
        <translatorcomment>The timed trip: the time that was marked</translatorcomment>
        <translation>ނިޝާން: %1</translation>
    </message>
    <message>
        <source>Time passed: </source>
        <translatorcomment>The timed trip: before the time since it started</translatorcomment>
        <translation>ފާއިތުވި ވަގުތު: </translation>
    </message>
    <message>
        <source>TIme started: %1</source>
        <translatorcomment>The timed trip: when it started</translatorcomment>
        <translation>ފެށި ވަގުތު: %1</translation>
    </message>
    <message>
        <source>Time passed: %1</source>
        <translatorcomment>The timed trip: the time since it started</translatorcomment>
        <translation>ފާއިތުވި ވަގުތު: %1</translation>
    </message>
</context>
<context>
    <name>TripRow</name>
    <message>
        <source>PAID</source>
        <translatorcomment>The receipt&apos;s seal: the trip is paid</translatorcomment>
        <translation>ދައްކާފައި</translation>
    </message>
    <message>
        <source>UNPAID</source>
        <translatorcomment>The receipt&apos;s seal: the trip is not paid yet</translatorcomment>
        <translation>ނުދައްކާ</translation>
    </message>
    <message>
        <source>EXPENSE</source>
        <translatorcomment>The receipt-like seal on an expense (capitals in English)</translatorcomment>
        <translation>ޚަރަދު</translation>
    </message>
    <message>
        <source>▣ BILL PHOTO</source>
        <translatorcomment>A tag on an entry that has a bill photo</translatorcomment>
        <translation>▣ ބިލުގެ ފޮޓޯ</translation>
    </message>
    <message>
        <source>View</source>
        <translatorcomment>A button: see the bill photo</translatorcomment>
        <translation>ބަލާ</translation>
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
    <message>
        <source>Back</source>
        <translatorcomment>A button: go back to the previous screen</translatorcomment>
        <translation>ފަހަތަށް</translation>
    </message>
    <message>
        <source>Trip setup</source>
        <translatorcomment>A button and the sheet&apos;s title: rates and vehicle</translatorcomment>
        <translation>ދަތުރުގެ ސެޓަޕް</translation>
    </message>
    <message>
        <source>Pickup · Rf per minute</source>
        <translatorcomment>The trip setup&apos;s card: the pickup&apos;s day and night rates</translatorcomment>
        <translation>ޕިކަޕް · ކޮންމެ މިނެޓަކަށް Rf</translation>
    </message>
    <message>
        <source>Lorry · Rf per minute</source>
        <translatorcomment>The trip setup&apos;s card: the lorry&apos;s day and night rates</translatorcomment>
        <translation>ލޮރީ · ކޮންމެ މިނެޓަކަށް Rf</translation>
    </message>
    <message>
        <source>One hourly charge that takes the place of the day and night rates when RarurUdid is on in a trip</source>
        <translatorcomment>The trip setup&apos;s text about the hourly charge</translatorcomment>
        <translation>ދަތުރެއްގައި RarurUdid ހުޅުވާފައި ހުންނައިރު ދުވާލާއި ރޭގަނޑުގެ ރޭޓުގެ ބަދަލުގައި ގަޑިއިރަކަށް ނަގާ އެއް އަގު</translation>
    </message>
    <message>
        <source>Day</source>
        <translatorcomment>A caption: day minutes or the day rate</translatorcomment>
        <translation>ދުވާލު</translation>
    </message>
    <message>
        <source>Night</source>
        <translatorcomment>A caption: night minutes or the night rate</translatorcomment>
        <translation>ރޭގަނޑު</translation>
    </message>
</context>
<context>
    <name>TripTimeSelector</name>
    <message>
        <source>OK</source>
        <translatorcomment>A button: accept the picked time or message</translatorcomment>
        <translation>ރަނގަޅު</translation>
    </message>
    <message>
        <source>Start time wheels</source>
        <translatorcomment>The time picker&apos;s wheels for the start (read aloud)</translatorcomment>
        <translation>ފެށި ވަގުތުގެ ފުރޮޅުތައް</translation>
    </message>
    <message>
        <source>End time wheels</source>
        <translatorcomment>The time picker&apos;s wheels for the end (read aloud)</translatorcomment>
        <translation>ނިމުނު ވަގުތުގެ ފުރޮޅުތައް</translation>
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
        <extracomment>The home page&apos;s minutes card: day or night minutes as hours and minutes</extracomment>
        <translation>%1 ގަޑިއިރު %2 މިނެޓް</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translatorcomment>The time field when the time does not read</translatorcomment>
        <translation>ވަގުތު ރަނގަޅެއް ނޫން</translation>
    </message>
    <message>
        <source>Date</source>
        <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
        <translation>ތާރީޚު</translation>
    </message>
    <message>
        <source>Start time</source>
        <translatorcomment>A form field: when the trip started</translatorcomment>
        <translation>ފެށި ވަގުތު</translation>
    </message>
    <message>
        <source>End time</source>
        <translatorcomment>A form field: when the trip ended</translatorcomment>
        <translation>ނިމުނު ވަގުތު</translation>
    </message>
    <message>
        <source>Trip</source>
        <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
        <translation>ދަތުރު</translation>
    </message>
    <message>
        <source>Expense</source>
        <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
        <translation>ޚަރަދު</translation>
    </message>
    <message>
        <source>Extra charge</source>
        <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
        <translation>އިތުރު ފީ</translation>
    </message>
    <message>
        <source>Add</source>
        <translatorcomment>A button: add the entry to the log</translatorcomment>
        <translation>އިތުރުކުރޭ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translatorcomment>A button: empty the form&apos;s fields</translatorcomment>
        <translation>ސާފުކުރޭ</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>A button: save what was entered</translatorcomment>
        <translation>ރައްކާކުރޭ</translation>
    </message>
    <message>
        <source>Back</source>
        <translatorcomment>A button: go back to the previous screen</translatorcomment>
        <translation>ފަހަތަށް</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translatorcomment>A button: make the panel small</translatorcomment>
        <translation>ކުޑަކުރޭ</translation>
    </message>
    <message>
        <source>Trips log</source>
        <translatorcomment>A title: the list of entries</translatorcomment>
        <translation>ދަތުރުތަކުގެ ރެކޯޑު</translation>
    </message>
    <message>
        <source>Delete</source>
        <translatorcomment>A button: delete the entry</translatorcomment>
        <translation>ފޮހެލާ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>A button: stop or leave without doing it</translatorcomment>
        <translation>ކެންސަލް</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translatorcomment>A button: show the trip&apos;s receipt</translatorcomment>
        <translation>ރަސީދު</translation>
    </message>
    <message>
        <source>New expense</source>
        <translatorcomment>A button or title: enter a new expense</translatorcomment>
        <translation>އައު ޚަރަދެއް</translation>
    </message>
    <message>
        <source>Trip setup</source>
        <translatorcomment>A button and the sheet&apos;s title: rates and vehicle</translatorcomment>
        <translation>ދަތުރުގެ ސެޓަޕް</translation>
    </message>
    <message>
        <source>Quit</source>
        <translatorcomment>A button: leave the app</translatorcomment>
        <translation>ނިކުމެ ދާ</translation>
    </message>
    <message>
        <source>Invalid Amount</source>
        <translatorcomment>The form: the amount does not read as a number</translatorcomment>
        <translation>އަދަދު ރަނގަޅެއް ނޫން</translation>
    </message>
    <message>
        <source>Entry Number: %1</source>
        <translatorcomment>The form: the number the next entry gets</translatorcomment>
        <translation>އެންޓްރީ ނަންބަރު: %1</translation>
    </message>
    <message>
        <source>Expense details goes here</source>
        <translatorcomment>A field&apos;s placeholder</translatorcomment>
        <translation>ޚަރަދުގެ ތަފްޞީލު މިތާ ލިޔޭ</translation>
    </message>
    <message>
        <source>Trip details goes here</source>
        <translatorcomment>A field&apos;s placeholder</translatorcomment>
        <translation>ދަތުރުގެ ތަފްޞީލު މިތާ ލިޔޭ</translation>
    </message>
    <message>
        <source>Record #: %1</source>
        <translatorcomment>The form: the entry&apos;s number while it is edited</translatorcomment>
        <translation>ރެކޯޑު #: %1</translation>
    </message>
    <message>
        <source>Total Entries: %1</source>
        <translatorcomment>The home page: how many entries the log has</translatorcomment>
        <translation>ޖުމްލަ އެންޓްރީ: %1</translation>
    </message>
    <message>
        <source>Telegram ID: %1
 TLQ Code: %2</source>
        <translatorcomment>The home page, two lines: the driver&apos;s Telegram ID and TLQ code</translatorcomment>
        <translation>Telegram ID: %1
 TLQ ކޯޑު: %2</translation>
    </message>
</context>
<context>
    <name>UndoDelete</name>
    <message>
        <source>Undo</source>
        <translatorcomment>A button on the snackbar: bring the deleted entry back</translatorcomment>
        <translation>އަނބުރާ ގެންނާ</translation>
    </message>
    <message>
        <source>Entry %1 deleted</source>
        <translatorcomment>The snackbar after a delete, beside Undo</translatorcomment>
        <translation>އެންޓްރީ %1 ފޮހެލެވިއްޖެ</translation>
    </message>
</context>
<context>
    <name>UserUPdate</name>
    <message>
        <source>%1 - Enabled</source>
        <extracomment>The settings sheet: a kind of notification (%1) and whether it is on</extracomment>
        <translation>%1 - އޮން</translation>
    </message>
    <message>
        <source>%1 - Disabled</source>
        <translatorcomment>The settings: a kind of notification is off</translatorcomment>
        <translation>%1 - އޮފް</translation>
    </message>
    <message>
        <source>TLQ Code</source>
        <translatorcomment>The settings field: the driver&apos;s code in TLQ</translatorcomment>
        <translation>TLQ ކޯޑު</translation>
    </message>
    <message>
        <source>Enable</source>
        <translatorcomment>A button: turn the notification on</translatorcomment>
        <translation>އޮން ކުރޭ</translation>
    </message>
    <message>
        <source>Disable</source>
        <translatorcomment>A button: turn the notification off</translatorcomment>
        <translation>އޮފް ކުރޭ</translation>
    </message>
    <message>
        <source>Save</source>
        <translatorcomment>A button: save what was entered</translatorcomment>
        <translation>ރައްކާކުރޭ</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>The driver&apos;s settings sheet (notifications, TLQ code)</translatorcomment>
        <translation>ބަންދުކުރޭ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translatorcomment>The settings sheet&apos;s title</translatorcomment>
        <translation>ސެޓިންގްސް</translation>
    </message>
    <message>
        <source>Telegram Notification</source>
        <translatorcomment>The settings: notifications sent through Telegram</translatorcomment>
        <translation>Telegram ނޮޓިފިކޭޝަން</translation>
    </message>
    <message>
        <source>Push Notification</source>
        <translatorcomment>The settings: notifications sent to the phone</translatorcomment>
        <translation>ޕުޝް ނޮޓިފިކޭޝަން</translation>
    </message>
    <message>
        <source>Telegram Id: %1
TLQ CODE: %2</source>
        <translatorcomment>The settings, two lines: the driver&apos;s Telegram ID and TLQ code</translatorcomment>
        <translation>Telegram ID: %1
TLQ ކޯޑު: %2</translation>
    </message>
</context>
<context>
    <name>VehicleSheet</name>
    <message>
        <source>Gate status</source>
        <translatorcomment>A caption: whether the gate is open</translatorcomment>
        <translation>ގޭޓުގެ ހާލަތު</translation>
    </message>
    <message>
        <source>Vehicle type</source>
        <translatorcomment>A caption: lorry or pickup</translatorcomment>
        <translation>އުޅަނދުގެ ބާވަތް</translation>
    </message>
    <message>
        <source>Driver code</source>
        <translatorcomment>A caption: the driver&apos;s code in TLQ</translatorcomment>
        <translation>ޑްރައިވަރު ކޯޑު</translation>
    </message>
    <message>
        <source>Queue entry</source>
        <translatorcomment>A caption: the driver&apos;s place in the queue</translatorcomment>
        <translation>ކިއު އެންޓްރީ</translation>
    </message>
    <message>
        <source>Place in line</source>
        <translatorcomment>A caption: the vehicle&apos;s place in the queue</translatorcomment>
        <translation>ކިއުގައި ހުރި ތަން</translation>
    </message>
    <message>
        <source>Joined the queue</source>
        <translatorcomment>A caption: when the vehicle joined the queue</translatorcomment>
        <translation>ކިއުއަށް ވަދެވުނު ވަގުތު</translation>
    </message>
</context>
<context>
    <name>Weather</name>
    <message>
        <source>Temp.: %1°C
Wind: %2 m/s</source>
        <extracomment>The weather card: the temperature and the wind speed</extracomment>
        <translation>ހޫނުމިން: ⁦%1°C⁩
ވައި: ⁦%2 m/s⁩</translation>
    </message>
</context>
</TS>
