<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="dv">
    <context>
        <name>AutoTripNotification</name>
        <message>
            <source>End opens once the trip has run a minute.</source>
            <translatorcomment>AutoTripNotification</translatorcomment>
            <translation>ދަތުރު އެއް މިނެޓް ވުމުން ނިންމޭނެ.</translation>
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
            <translatorcomment>AutoTripPanel</translatorcomment>
            <translation>ގަޑި ގުނާ ދަތުރެއް ފަށާ</translation>
        </message>
        <message>
            <source>The clock runs until you end it; the trip is priced then.</source>
            <translatorcomment>AutoTripPanel</translatorcomment>
            <translation>ނިންމަންދެން ގަޑި ހިނގާނެ؛ ދެން ދަތުރުގެ އަގު ހިސާބުކުރެވޭނެ.</translation>
        </message>
        <message>
            <source>Special trip</source>
            <translatorcomment>AutoTripPanel</translatorcomment>
            <translation>ޚާއްޞަ ދަތުރު</translation>
        </message>
        <message>
            <source>A fixed amount for the first hour</source>
            <translatorcomment>AutoTripPanel</translatorcomment>
            <translation>ފުރަތަމަ ގަޑިއިރަށް ކަނޑައެޅިފައިވާ އަދަދެއް</translation>
        </message>
    </context>
    <context>
        <name>Backup</name>
        <message>
            <source>Back up now</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>މިހާރު ބެކަޕް ނަގާ</translation>
        </message>
        <message>
            <source>Restore from a backup</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>ބެކަޕަކުން އަނބުރާ ގެންނާ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>%1 %2%</source>
            <extracomment>The backup's progress: what it does, then how far it is (a percentage)</extracomment>
            <translation>%1 %2%</translation>
        </message>
        <message>
            <source>Cancelling…</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>ކެންސަލް ކުރަނީ…</translation>
        </message>
        <message>
            <source>Backing up…</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>ބެކަޕް ނަގަނީ…</translation>
        </message>
        <message>
            <source>Bringing back the log…</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>ލޮގު އަނބުރާ ގެންނަނީ…</translation>
        </message>
        <message>
            <source>Checking the backup…</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>ބެކަޕް ބަލަނީ…</translation>
        </message>
        <message>
            <source>Restoring…</source>
            <translatorcomment>The setup panel's backup and restore of the log, and their progress</translatorcomment>
            <translation>އަނބުރާ ގެންނަނީ…</translation>
        </message>
    </context>
    <context>
        <name>BackupControls</name>
        <message>
            <source>Backup</source>
            <translatorcomment>BackupControls</translatorcomment>
            <translation>ބެކަޕް</translation>
        </message>
        <message>
            <source>One file with your log, settings and bill photos.</source>
            <translatorcomment>BackupControls</translatorcomment>
            <translation>ލޮގާއި ސެޓިންގްސް އަދި ބިލުގެ ފޮޓޯތައް ހިމެނޭ އެއް ފައިލު.</translation>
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
        <message>
            <source>CANCELLED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކެންސަލް ކުރެވިއްޖެ</translation>
        </message>
        <message>
            <source>The backup was cancelled.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ބެކަޕް ނެގުން ކެންސަލް ކުރެވިއްޖެ.</translation>
        </message>
        <message>
            <source>BACKUP FAILED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ބެކަޕް ނެގުން ނާކާމިޔާބު</translation>
        </message>
        <message>
            <source>BACKED UP</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ބެކަޕް ނެގިއްޖެ</translation>
        </message>
        <message>
            <source>Backup saved: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ބެކަޕް ރައްކާކުރެވިއްޖެ: %1</translation>
        </message>
        <message>
            <source>The log was left as it was.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ލޮގަށް އެއްވެސް ބަދަލެއް ނާދެއެވެ.</translation>
        </message>
        <message>
            <source>UNDO FAILED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އަނބުރާ ގެނައުން ނާކާމިޔާބު</translation>
        </message>
        <message>
            <source>LOG BROUGHT BACK</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ލޮގު އަނބުރާ ގެނެވިއްޖެ</translation>
        </message>
        <message>
            <source>Entries: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ: %1</translation>
        </message>
        <message>
            <source>RESTORE FAILED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އަނބުރާ ގެނައުން ނާކާމިޔާބު</translation>
        </message>
        <message>
            <source>RESTORED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އަނބުރާ ގެނެވިއްޖެ</translation>
        </message>
        <message>
            <source>Entries restored: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އަނބުރާ ގެނެވުނު އެންޓްރީ: %1</translation>
        </message>
        <message>
            <source>Special Trip</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޚާއްޞަ ދަތުރު</translation>
        </message>
        <message>
            <source>Enter a valid amount in the special trip field!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޚާއްޞަ ދަތުރުގެ ބައިގައި ރަނގަޅު އަދަދެއް ލިޔުއްވާ!</translation>
        </message>
        <message>
            <source>Extra Charge</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އިތުރު ފީ</translation>
        </message>
        <message>
            <source>Please enter the extra charge details</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އިތުރު ފީގެ ތަފްސީލު ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>Please enter the extra amount</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އިތުރު އަދަދު ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>Please enter the extra amount as a number</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އިތުރު އަދަދު ނަންބަރަކުން ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>Extra charge cannot be ZERO</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އިތުރު ފީ ސުމެއް ނުވާނެ</translation>
        </message>
        <message>
            <source>Deleted</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮހެލެވިއްޖެ</translation>
        </message>
        <message>
            <source>The trip entry was succesfully deleted!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ދަތުރުގެ އެންޓްރީ ކާމިޔާބުކަމާއެކު ފޮހެލެވިއްޖެ!</translation>
        </message>
        <message>
            <source>Success</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކާމިޔާބު</translation>
        </message>
        <message>
            <source>The record was succesfully updated!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ރެކޯޑު ކާމިޔާބުކަމާއެކު އަޕްޑޭޓް ކުރެވިއްޖެ!</translation>
        </message>
        <message>
            <source>ENTRY DELETED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ ފޮހެލެވިއްޖެ</translation>
        </message>
        <message>
            <source>Trip with TripID %1 removed.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ދަތުރު ނަންބަރު %1 ފޮހެލެވިއްޖެ.</translation>
        </message>
        <message>
            <source>Updated</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އަޕްޑޭޓް ކުރެވިއްޖެ</translation>
        </message>
        <message>
            <source>Day and Night minute rate is updated and will be used in the future entries!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ދުވާލާއި ރޭގަނޑުގެ މިނެޓު ރޭޓް އަޕްޑޭޓް ކުރެވިއްޖެ، ކުރިއަށް ހުންނަ އެންޓްރީތަކުގައި މިރޭޓް ބޭނުންކުރެވޭނެ!</translation>
        </message>
        <message>
            <source>No entries for %1 or any month of %2</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>%1 ގައްޔާއި %2 ގެ އެއްވެސް މަހެއްގައި އެންޓްރީއެއް ނެތް</translation>
        </message>
        <message>
            <source>No entries for %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>%1 ގައި އެންޓްރީއެއް ނެތް</translation>
        </message>
        <message>
            <source>NOT FOUND</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ނުފެނުނު</translation>
        </message>
        <message>
            <source>Entry %1 not found</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ %1 ނުފެނުނު</translation>
        </message>
        <message>
            <source>Cancelled!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކެންސަލް ކުރެވިއްޖެ!</translation>
        </message>
        <message>
            <source>Import file operation canceled.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފައިލު އިމްޕޯޓް ކުރުން ކެންސަލް ކުރެވިއްޖެ.</translation>
        </message>
        <message>
            <source>BLANK</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ހުސް</translation>
        </message>
        <message>
            <source>Enter the CSV url properly</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>CSV ލިންކު ރަނގަޅަށް ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>DOWNLOADING</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑައުންލޯޑް ކުރަނީ</translation>
        </message>
        <message>
            <source>A file is still downloading. Please wait for it to finish.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފައިލެއް މިހާރުވެސް ޑައުންލޯޑް ކުރަނީ. ނިމެންދެން މަޑުކުރައްވާ.</translation>
        </message>
        <message>
            <source>Error </source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މައްސަލަ </translation>
        </message>
        <message>
            <source>File not found!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފައިލު ނުފެނުނު!</translation>
        </message>
        <message>
            <source>Error</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މައްސަލަ</translation>
        </message>
        <message>
            <source>DATA IMPORTED!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑޭޓާ އިމްޕޯޓް ކުރެވިއްޖެ!</translation>
        </message>
        <message>
            <source>Entries imported: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އިމްޕޯޓް ކުރެވުނު އެންޓްރީ: %1</translation>
        </message>
        <message>
            <source>The sample CSV file could not be written.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ނަމޫނާ CSV ފައިލު ލިޔެވެން ނެތް.</translation>
        </message>
        <message>
            <source>ERROR!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މައްސަލަ!</translation>
        </message>
        <message>
            <source>The picture is too large (more than %1 megapixels).</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮޓޯ ބޮޑުވާން ވެއްޖެ (%1 މެގަޕިކްސެލަށްވުރެ ގިނަ).</translation>
        </message>
        <message>
            <source>The picture could not be read.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮޓޯ ކިޔެވެން ނެތް.</translation>
        </message>
        <message>
            <source>The photo could not be saved.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮޓޯ ރައްކާ ކުރެވެން ނެތް.</translation>
        </message>
        <message>
            <source>File not found on device!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޯނުގައި ފައިލު ނުފެނުނު!</translation>
        </message>
        <message>
            <source>The photo could not be read.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮޓޯ ކިޔެވެން ނެތް.</translation>
        </message>
        <message>
            <source>The image could not be deleted.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮޓޯ ފޮހެލެވެން ނެތް.</translation>
        </message>
        <message>
            <source>DELETED!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮހެލެވިއްޖެ!</translation>
        </message>
        <message>
            <source>The image has been deleted!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ފޮޓޯ ފޮހެލެވިއްޖެ!</translation>
        </message>
        <message>
            <source>STATEMENT FAILED!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސްޓޭޓްމަންޓް ހެދުން ނާކާމިޔާބު!</translation>
        </message>
        <message>
            <source>The month's statement could not be made: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މަހުގެ ސްޓޭޓްމަންޓް ހެދެން ނެތް: %1</translation>
        </message>
        <message>
            <source>The statement was cancelled.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސްޓޭޓްމަންޓް ހެދުން ކެންސަލް ކުރެވިއްޖެ.</translation>
        </message>
        <message>
            <source>The receipt could not be saved: %1</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ރަސީދު ރައްކާ ކުރެވެން ނެތް: %1</translation>
        </message>
        <message>
            <source>Entry %1 could not be put back.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ %1 އަނބުރާ ގެނެވެން ނެތް.</translation>
        </message>
        <message>
            <source>ENTRY RESTORED</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ އަނބުރާ ގެނެވިއްޖެ</translation>
        </message>
        <message>
            <source>Entry %1 is back in the log.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ %1 ލޮގަށް އަނބުރާ ގެނެވިއްޖެ.</translation>
        </message>
        <message>
            <source>ERROR</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މައްސަލަ</translation>
        </message>
        <message>
            <source>The user object is missing the type of Vehicle</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑްރައިވަރުގެ މަޢުލޫމާތުގައި ގާޑީގެ ބާވަތެއް ނެތް</translation>
        </message>
        <message>
            <source>Could not update the Push Notification file on server!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސާވަރުގައި ޕުޝް ނޮޓިފިކޭޝަން ފައިލު އަޕްޑޭޓް ކުރެވެން ނެތް!</translation>
        </message>
        <message>
            <source>Telegram ID not found!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޓެލެގްރާމް އައިޑީ ނުފެނުނު!</translation>
        </message>
        <message>
            <source>The Telegram ID entered is not registered with TLQ Vuvuv App yet. First get registered.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ލިޔުއްވި ޓެލެގްރާމް އައިޑީ TLQ Vuvuv އެޕުގައި އަދި ރަޖިސްޓަރީ ކުރެވިފައެއް ނުވޭ. ފުރަތަމަ ރަޖިސްޓަރީ ކުރައްވާ.</translation>
        </message>
        <message>
            <source>An Error Occured!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މައްސަލައެއް ދިމާވެއްޖެ!</translation>
        </message>
        <message>
            <source>The PIN could not be made</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޕިން ހެދެން ނެތް</translation>
        </message>
        <message>
            <source>PIN Code Sent!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޕިން ކޯޑު ފޮނުވިއްޖެ!</translation>
        </message>
        <message>
            <source>We've sent a 6 digit PIN code to your Telegram, please enter the PIN to continue.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ތިޔަބޭފުޅާގެ ޓެލެގްރާމަށް 6 ޑިޖިޓްގެ ޕިން ކޯޑެއް ފޮނުވިއްޖެ، ކުރިއަށް ދިއުމަށް ޕިން ލިޔުއްވާ.</translation>
        </message>
        <message>
            <source>Incorrect PIN</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޕިން ރަނގަޅެއް ނޫން</translation>
        </message>
        <message>
            <source>The PIN entered is incorrect! Please check your Telegram again.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ލިޔުއްވި ޕިން ރަނގަޅެއް ނޫން! ޓެލެގްރާމް އަލުން ބައްލަވާ.</translation>
        </message>
        <message>
            <source>Great! You're successfully logged in.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ރަނގަޅު! ކާމިޔާބުކަމާއެކު ލޮގިން ވެވިއްޖެ.</translation>
        </message>
        <message>
            <source>Error!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>މައްސަލަ!</translation>
        </message>
        <message>
            <source>Cannot get data from Server</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސާވަރުން ޑޭޓާ ނުލިބުނު</translation>
        </message>
        <message>
            <source>Updated!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އަޕްޑޭޓް ކުރެވިއްޖެ!</translation>
        </message>
        <message>
            <source>New data has been pulled from the server.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސާވަރުން އާ ޑޭޓާ ލިބިއްޖެ.</translation>
        </message>
        <message>
            <source>Signed Out!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސައިން އައުޓް ވެވިއްޖެ!</translation>
        </message>
        <message>
            <source>You have successfully signed out. You may sign in again with your Telegram ID</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކާމިޔާބުކަމާއެކު ސައިން އައުޓް ވެވިއްޖެ. ޓެލެގްރާމް އައިޑީއާއެކު އަލުން ސައިން އިން ވެވޭނެ</translation>
        </message>
        <message>
            <source>Please sign in to change your settings.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސެޓިންގްސް ބަދަލުކުރުމަށް ސައިން އިން ވެލައްވާ.</translation>
        </message>
        <message>
            <source>INVALID!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ރަނގަޅެއް ނޫން!</translation>
        </message>
        <message>
            <source>Please check the TLQ Code input and try again!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>TLQ ކޯޑު ބައްލަވާފައި އަލުން މަސައްކަތް ކުރައްވާ!</translation>
        </message>
        <message>
            <source>Could not update the data file on server!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސާވަރުގައި ޑޭޓާ ފައިލު އަޕްޑޭޓް ކުރެވެން ނެތް!</translation>
        </message>
        <message>
            <source>Error getting Vehicle Vuvuv data from server.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ސާވަރުން ގާޑީގެ ވުވުވު ޑޭޓާ ނުލިބުނު.</translation>
        </message>
        <message>
            <source>DATABASE ERROR</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑޭޓާބޭސްގެ މައްސަލަ</translation>
        </message>
        <message>
            <source>Could not connect to database!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑޭޓާބޭސްއާ ގުޅެން ނެތް!</translation>
        </message>
        <message>
            <source>DATABASE ERROR!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޑޭޓާބޭސްގެ މައްސަލަ!</translation>
        </message>
        <message>
            <source>Check Fields</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ބައިތައް ބައްލަވާ</translation>
        </message>
        <message>
            <source>Expense details is required in order to continue!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ޚަރަދުގެ ތަފްސީލު ބޭނުންވޭ!</translation>
        </message>
        <message>
            <source>Expense amount is required in order to continue!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ޚަރަދުގެ އަދަދު ބޭނުންވޭ!</translation>
        </message>
        <message>
            <source>Expense Fields</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޚަރަދުގެ ބައިތައް</translation>
        </message>
        <message>
            <source>Enter a valid amount in the expense field!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ޚަރަދުގެ ބައިގައި ރަނގަޅު އަދަދެއް ލިޔުއްވާ!</translation>
        </message>
        <message>
            <source>Trip details is required in order to continue!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ދަތުރުގެ ތަފްސީލު ބޭނުންވޭ!</translation>
        </message>
        <message>
            <source>Trip started time is required in order to continue!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ދަތުރު ފެށި ގަޑި ބޭނުންވޭ!</translation>
        </message>
        <message>
            <source>Trip ended time is required in order to continue!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ދަތުރު ނިމުނު ގަޑި ބޭނުންވޭ!</translation>
        </message>
        <message>
            <source>Calculation Error! Check again!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ހިސާބުގައި މައްސަލައެއް! އަލުން ބައްލަވާ!</translation>
        </message>
        <message>
            <source>Enter a valid date in the date field!</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>ތާރީޚުގެ ބައިގައި ރަނގަޅު ތާރީޚެއް ލިޔުއްވާ!</translation>
        </message>
        <message>
            <source>The entry was not saved! Please try again.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ ރައްކާއެއް ނުކުރެވުނު! އަލުން މަސައްކަތް ކުރައްވާ.</translation>
        </message>
        <message>
            <source>The entry was not deleted! Please try again.</source>
            <translatorcomment>The banner at the top of the screen after an action (a title in capitals or a message)</translatorcomment>
            <translation>އެންޓްރީ ފޮހެލެވިފައެއް ނުވޭ! އަލުން މަސައްކަތް ކުރައްވާ.</translation>
        </message>
    </context>
    <context>
        <name>BillPhotoControls</name>
        <message>
            <source>Add bill photo</source>
            <translatorcomment>BillPhotoControls</translatorcomment>
            <translation>ބިލުގެ ފޮޓޯ އިތުރުކުރޭ</translation>
        </message>
        <message>
            <source>View bill photo</source>
            <translatorcomment>BillPhotoControls</translatorcomment>
            <translation>ބިލުގެ ފޮޓޯ ބަލާ</translation>
        </message>
    </context>
    <context>
        <name>Calendar</name>
        <message>
            <source>Back</source>
            <translatorcomment>The calendar sheet that picks a date</translatorcomment>
            <translation>ފަހަތަށް</translation>
        </message>
        <message>
            <source>Forward</source>
            <translatorcomment>The calendar sheet that picks a date</translatorcomment>
            <translation>ކުރިއަށް</translation>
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
            <translatorcomment>CalendarSheet</translatorcomment>
            <translation>ކަލަންޑަރު ކުޑަކުރޭ ނުވަތަ ބޮޑުކުރޭ</translation>
        </message>
        <message>
            <source>Up one level</source>
            <translatorcomment>CalendarSheet</translatorcomment>
            <translation>އެއް ފަންތި މައްޗަށް</translation>
        </message>
    </context>
    <context>
        <name>Charts</name>
        <message>
            <source>Nothing in the log for these months yet.</source>
            <translatorcomment>The charts page: income, expense and minutes month by month</translatorcomment>
            <translation>މި މަސްތަކުގައި ލޮގުގައި އަދި އެއްވެސް އެއްޗެއް ނެތް.</translation>
        </message>
        <message>
            <source>Last 12 months</source>
            <translatorcomment>The charts page: income, expense and minutes month by month</translatorcomment>
            <translation>ފާއިތުވި 12 މަސް</translation>
        </message>
        <message>
            <source>%1 MVR</source>
            <translatorcomment>The charts page: income, expense and minutes month by month</translatorcomment>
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
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>ފަހަތަށް</translation>
        </message>
        <message>
            <source>‹ Year</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>‹ އަހަރު</translation>
        </message>
        <message>
            <source>12 months</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>12 މަސް</translation>
        </message>
        <message>
            <source>Year ›</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>އަހަރު ›</translation>
        </message>
        <message>
            <source>No entries</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>އެންޓްރީއެއް ނެތް</translation>
        </message>
        <message>
            <source>Income and expense (MVR)</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>އާމްދަނީއާއި ޚަރަދު (MVR)</translation>
        </message>
        <message>
            <source>Day and night minutes</source>
            <translatorcomment>ChartsPage</translatorcomment>
            <translation>ދުވާލާއި ރޭގަނޑުގެ މިނެޓް</translation>
        </message>
    </context>
    <context>
        <name>CropView</name>
        <message>
            <source>Fit the bill in the frame</source>
            <translatorcomment>CropView</translatorcomment>
            <translation>ބިލު ފްރޭމުގެ ތެރެއަށް ލައްވާ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>CropView</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>Crop</source>
            <translatorcomment>CropView</translatorcomment>
            <translation>ކަނޑާ</translation>
        </message>
    </context>
    <context>
        <name>DatePickerDialog</name>
        <message>
            <source>Previous month</source>
            <translatorcomment>DatePickerDialog</translatorcomment>
            <translation>ކުރީ މަސް</translation>
        </message>
        <message>
            <source>Next month</source>
            <translatorcomment>DatePickerDialog</translatorcomment>
            <translation>ދެން އޮތް މަސް</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>DatePickerDialog</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>OK</source>
            <translatorcomment>DatePickerDialog</translatorcomment>
            <translation>ރަނގަޅު</translation>
        </message>
    </context>
    <context>
        <name>DeleteConfirmPanel</name>
        <message>
            <source>Delete this entry?</source>
            <translatorcomment>DeleteConfirmPanel</translatorcomment>
            <translation>މި އެންޓްރީ ފޮހެލަންތޯ؟</translation>
        </message>
        <message>
            <source>It is removed from your log and the totals. This cannot be undone.</source>
            <translatorcomment>DeleteConfirmPanel</translatorcomment>
            <translation>މިއީ ލޮގާއި ޖުމްލަތަކުން ފޮހެލެވޭނެ. މިކަން އަނބުރާ ނުގެނެވޭނެ.</translation>
        </message>
    </context>
    <context>
        <name>DiscardQuestion</name>
        <message>
            <source>Keep</source>
            <translatorcomment>DiscardQuestion</translatorcomment>
            <translation>ބަހައްޓާ</translation>
        </message>
        <message>
            <source>Discard</source>
            <translatorcomment>DiscardQuestion</translatorcomment>
            <translation>ދޫކޮށްލާ</translation>
        </message>
    </context>
    <context>
        <name>DriverCard</name>
        <message>
            <source>Queue</source>
            <translatorcomment>DriverCard</translatorcomment>
            <translation>ކިއު</translation>
        </message>
        <message>
            <source>Gate</source>
            <translatorcomment>DriverCard</translatorcomment>
            <translation>ގޭޓް</translation>
        </message>
        <message>
            <source>Trip setup: rates and vehicle</source>
            <translatorcomment>DriverCard</translatorcomment>
            <translation>ދަތުރުގެ ސެޓަޕް: ރޭޓާއި ގާޑި</translation>
        </message>
        <message>
            <source>VUVUV #: %1</source>
            <extracomment>The driver card: the driver's place in the vehicle queue (Vuvuv)</extracomment>
            <translation>ވުވުވު #: %1</translation>
        </message>
        <message>
            <source>N/A</source>
            <extracomment>The driver card's queue place when the vehicle is not known</extracomment>
            <translation>ނެތް</translation>
        </message>
        <message>
            <source>ON TRIP</source>
            <translatorcomment>DriverCard</translatorcomment>
            <translation>ދަތުރުގައި</translation>
        </message>
        <message>
            <source>TR-ID: NOT ASSIGNED</source>
            <extracomment>The vehicle sheet: the transport request's number, not given yet</extracomment>
            <translation>TR-ID: ކަނޑައަޅާފައެއް ނުވޭ</translation>
        </message>
        <message>
            <source>TR-ID: %1</source>
            <translatorcomment>DriverCard</translatorcomment>
            <translation>TR-ID ނަންބަރު: %1</translation>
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
            <source>Added on top of the trip's fare, with what it was for.</source>
            <translatorcomment>ExtraChargePanel</translatorcomment>
            <translation>ދަތުރުގެ ފީގެ މައްޗަށް އިތުރުކުރެވޭ، އެއީ ކޮންއެއްޗަކަށްކަން ލިޔެ.</translation>
        </message>
        <message>
            <source>Waiting, loading help…</source>
            <translatorcomment>ExtraChargePanel</translatorcomment>
            <translation>މަޑުކުރައްވާ، އެހީ ލޯޑުކުރަނީ…</translation>
        </message>
    </context>
    <context>
        <name>Fare</name>
        <message>
            <source>Special Trip Rate (for 1 hour): %1 MVR</source>
            <extracomment>The fare's note of a special trip (stored with the entry); %1 is the amount</extracomment>
            <translation>ޚާއްޞަ ދަތުރުގެ ރޭޓް (1 ގަޑިއިރަށް): %1 MVR</translation>
        </message>
        <message>
            <source>Day Minutes: %1</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>ދުވާލު މިނެޓް: %1</translation>
        </message>
        <message>
            <source>Night Minutes: %1</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>ރޭގަނޑު މިނެޓް: %1</translation>
        </message>
        <message>
            <source>Total Cost: %1 MVR</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>ޖުމްލަ ޚަރަދު: %1 MVR</translation>
        </message>
        <message>
            <source>TRIP IS CHARGED FOR 1 HOUR</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>ދަތުރަށް 1 ގަޑިއިރުގެ ފީ ނެގޭނެ</translation>
        </message>
        <message>
            <source>Trip was charged: %1 MVR for 60 minuntes</source>
            <extracomment>The fare's note of a trip charged the minimum (stored with the entry)</extracomment>
            <translation>ދަތުރަށް ނެގި ފީ: 60 މިނެޓަށް %1 MVR</translation>
        </message>
        <message>
            <source>Trip was charged: %1 MVR for an hour</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>ދަތުރަށް ނެގި ފީ: ގަޑިއިރަކަށް %1 MVR</translation>
        </message>
        <message>
            <source>Extra Day Minutes: %1</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>އިތުރު ދުވާލު މިނެޓް: %1</translation>
        </message>
        <message>
            <source>Extra Night Minutes: %1</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>އިތުރު ރޭގަނޑު މިނެޓް: %1</translation>
        </message>
        <message>
            <source>RarurUdid - Charge: Rf %1</source>
            <translatorcomment>Fare</translatorcomment>
            <translation>RarurUdid - ފީ: Rf %1</translation>
        </message>
    </context>
    <context>
        <name>FileDialogs</name>
        <message>
            <source>Restore from a Kelvaro backup</source>
            <translatorcomment>FileDialogs</translatorcomment>
            <translation>Kelvaro ބެކަޕަކުން އަނބުރާ ގެންނާ</translation>
        </message>
        <message>
            <source>Import trips from a CSV file</source>
            <translatorcomment>FileDialogs</translatorcomment>
            <translation>CSV ފައިލަކުން ދަތުރުތައް އިމްޕޯޓްކުރޭ</translation>
        </message>
        <message>
            <source>No camera here: pick a photo of the bill</source>
            <translatorcomment>FileDialogs</translatorcomment>
            <translation>މިތާ ކެމެރާއެއް ނެތް: ބިލުގެ ފޮޓޯއެއް ނަގާ</translation>
        </message>
        <message>
            <source>Pick a photo of the bill</source>
            <translatorcomment>FileDialogs</translatorcomment>
            <translation>ބިލުގެ ފޮޓޯއެއް ނަގާ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>FileDialogs</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>Take photo</source>
            <translatorcomment>FileDialogs</translatorcomment>
            <translation>ފޮޓޯ ނަގާ</translation>
        </message>
    </context>
    <context>
        <name>FilterPanel</name>
        <message>
            <source>Summaries and search</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ޚުލާޞާއާއި ހޯދުން</translation>
        </message>
        <message>
            <source>Totals of a month or a year</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>މަހެއްގެ ނުވަތަ އަހަރެއްގެ ޖުމްލަ</translation>
        </message>
        <message>
            <source>Year</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>އަހަރު</translation>
        </message>
        <message>
            <source>Month</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>މަސް</translation>
        </message>
        <message>
            <source>Filter</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ފިލްޓަރު</translation>
        </message>
        <message>
            <source>Month totals</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>މަހުގެ ޖުމްލަ</translation>
        </message>
        <message>
            <source>Year totals</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>އަހަރުގެ ޖުމްލަ</translation>
        </message>
        <message>
            <source>One entry by its number</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ނަންބަރުން އެއް އެންޓްރީ</translation>
        </message>
        <message>
            <source>Entry number</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>އެންޓްރީ ނަންބަރު</translation>
        </message>
        <message>
            <source>Search</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ހޯދާ</translation>
        </message>
        <message>
            <source>Entries by a word of their details</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ތަފްސީލުގައިވާ ބަހަކުން އެންޓްރީތައް</translation>
        </message>
        <message>
            <source>Name or details</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ނަން ނުވަތަ ތަފްސީލު</translation>
        </message>
        <message>
            <source>Find</source>
            <translatorcomment>FilterPanel</translatorcomment>
            <translation>ހޯދާ</translation>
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
        <message>
            <source>Nothing here yet</source>
            <translatorcomment>HistoryView</translatorcomment>
            <translation>އަދި މިތާ އެއްވެސް އެއްޗެއް ނެތް</translation>
        </message>
        <message>
            <source>Trips and expenses you save show here, month by month.</source>
            <translatorcomment>HistoryView</translatorcomment>
            <translation>ރައްކާކުރާ ދަތުރުތަކާއި ޚަރަދުތައް މަހުން މަހަށް މިތާ ފެންނާނެ.</translation>
        </message>
        <message>
            <source>New entry</source>
            <translatorcomment>HistoryView</translatorcomment>
            <translation>އާ އެންޓްރީ</translation>
        </message>
        <message>
            <source>Months</source>
            <translatorcomment>HistoryView</translatorcomment>
            <translation>މަސްތައް</translation>
        </message>
        <message>
            <source>This month</source>
            <translatorcomment>HistoryView</translatorcomment>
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
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>MVR</translation>
        </message>
        <message>
            <source>Charts</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ޗާޓުތައް</translation>
        </message>
        <message>
            <source>Today</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>މިއަދު</translation>
        </message>
        <message>
            <source>This month</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>މިމަސް</translation>
        </message>
        <message>
            <source>All time</source>
            <translatorcomment>HomeTotals</translatorcomment>
            <translation>ހުރިހާ ދުވަހެއްގެ</translation>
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
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ލޮގު ބަދަލުކުރަންތޯ؟</translation>
        </message>
        <message>
            <source>Import trips</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ދަތުރުތައް އިމްޕޯޓްކުރޭ</translation>
        </message>
        <message>
            <source>The log is replaced by what this file gives:</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ލޮގު ބަދަލުކުރެވޭނީ މި ފައިލުގައިވާ އެއްޗަކުން:</translation>
        </message>
        <message>
            <source>Replace log</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ލޮގު ބަދަލުކުރޭ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>The entries of the file replace every entry of the log.</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ފައިލުގެ އެންޓްރީތަކުން ލޮގުގެ ހުރިހާ އެންޓްރީއެއް ބަދަލުކުރެވޭނެ.</translation>
        </message>
        <message>
            <source>Pick a CSV file</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>CSV ފައިލެއް ނަގާ</translation>
        </message>
        <message>
            <source>Download and import</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ޑައުންލޯޑްކޮށް އިމްޕޯޓްކުރޭ</translation>
        </message>
        <message>
            <source>Get the sample file</source>
            <translatorcomment>ImportPanel</translatorcomment>
            <translation>ނަމޫނާ ފައިލު ލިބިގަންނާ</translation>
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
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>އިމްޕޯޓް ކުރާ އެންޓްރީ: %1</translation>
        </message>
        <message>
            <source>This file cannot be imported: %1</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>މި ފައިލު އިމްޕޯޓް ނުކުރެވޭނެ: %1</translation>
        </message>
        <message>
            <source>This file holds no entries: replacing your log with it would empty the log.</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>މި ފައިލުގައި އެއްވެސް އެންޓްރީއެއް ނެތް: މިއާ ލޮގު ބަދަލުކުރިޔަސް ލޮގު ހުސްވާނެ.</translation>
        </message>
        <message>
            <source>Lines skipped: %1</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>ދޫކޮށްލެވުނު ލައިން: %1</translation>
        </message>
        <message>
            <source>Line %1: %2</source>
            <extracomment>The import preview: a skipped line's number and why it was skipped</extracomment>
            <translation>ލައިން %1: %2</translation>
        </message>
        <message>
            <source>… and %1 more</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>… އަދި %1 އިތުރަށް</translation>
        </message>
        <message>
            <source>From %1 to %2</source>
            <extracomment>The import preview: the first and last dates of the file's entries</extracomment>
            <translation>%1 އިން %2 އަށް</translation>
        </message>
        <message>
            <source>No dates</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>ތާރީޚެއް ނެތް</translation>
        </message>
        <message>
            <source>Income: %1 MVR</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>އާމްދަނީ: %1 MVR</translation>
        </message>
        <message>
            <source>Expense: %1 MVR</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>ޚަރަދު: %1 MVR</translation>
        </message>
        <message>
            <source>Importing… </source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>އިމްޕޯޓް ކުރަނީ… </translation>
        </message>
        <message>
            <source>Reading the file… </source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>ފައިލު ކިޔަނީ… </translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>%1%2%</source>
            <extracomment>The import's progress: what it does (%1), then how far it is (a percentage)</extracomment>
            <translation>%1%2%</translation>
        </message>
        <message>
            <source>Cancelling…</source>
            <translatorcomment>The import of a CSV file into the log</translatorcomment>
            <translation>ކެންސަލް ކުރަނީ…</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Kelvaro</source>
            <translatorcomment>Main</translatorcomment>
            <translation>Kelvaro</translation>
        </message>
    </context>
    <context>
        <name>MainPanel</name>
        <message>
            <source>The port's vehicle queue</source>
            <translatorcomment>MainPanel</translatorcomment>
            <translation>ޕޯޓުގެ ގާޑީގެ ކިއު</translation>
        </message>
        <message>
            <source>More</source>
            <translatorcomment>MainPanel</translatorcomment>
            <translation>އިތުރަށް</translation>
        </message>
        <message>
            <source>Filter</source>
            <translatorcomment>MainPanel</translatorcomment>
            <translation>ފިލްޓަރު</translation>
        </message>
        <message>
            <source>Import</source>
            <translatorcomment>MainPanel</translatorcomment>
            <translation>އިމްޕޯޓް</translation>
        </message>
        <message>
            <source>Export</source>
            <translatorcomment>MainPanel</translatorcomment>
            <translation>އެކްސްޕޯޓް</translation>
        </message>
        <message>
            <source>Statement</source>
            <translatorcomment>MainPanel</translatorcomment>
            <translation>ސްޓޭޓްމަންޓް</translation>
        </message>
        <message>
            <source>Trip setup</source>
            <translatorcomment>MainPanel</translatorcomment>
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
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ގާޑި: ޕިކަޕް</translation>
        </message>
        <message>
            <source>Telegram ID</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ޓެލެގްރާމް އައިޑީ</translation>
        </message>
        <message>
            <source>6 digit PIN</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>6 ޑިޖިޓްގެ ޕިން</translation>
        </message>
        <message>
            <source>Proceed</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ކުރިއަށް</translation>
        </message>
        <message>
            <source>Send PIN</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ޕިން ފޮނުވާ</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ސައިން އިން</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ސައިން އައުޓް</translation>
        </message>
        <message>
            <source>Open Telegram</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ޓެލެގްރާމް ހުޅުވާ</translation>
        </message>
        <message>
            <source>Home</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ފުރަތަމަ ސަފްޙާ</translation>
        </message>
        <message>
            <source>Trips</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ދަތުރުތައް</translation>
        </message>
        <message>
            <source>All trips</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ހުރިހާ ދަތުރެއް</translation>
        </message>
        <message>
            <source>Vuvuv</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ވުވުވު</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>އަލުން ލޯޑްކުރޭ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>Close</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ބަންދުކުރޭ</translation>
        </message>
        <message>
            <source>You have signed in before, click Proceed to sign in</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ކުރިން ސައިން އިން ވެފައިވޭ، ސައިން އިން ވުމަށް ކުރިއަށް އަށް ފިތާލައްވާ</translation>
        </message>
        <message>
            <source>Enter your Telegram ID to continue</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ޓެލެގްރާމް އައިޑީ ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>CODE: %1</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>ކޯޑު: %1</translation>
        </message>
        <message>
            <source>Last updated: %1</source>
            <translatorcomment>The app's shell: sign-in, the tab bar, the driver card</translatorcomment>
            <translation>އެންމެ ފަހުން އަޕްޑޭޓް ކުރީ: %1</translation>
        </message>
    </context>
    <context>
        <name>MediaHandle</name>
        <message>
            <source>Entry ID: %1</source>
            <translatorcomment>The bill photo of an entry</translatorcomment>
            <translation>އެންޓްރީ ނަންބަރު: %1</translation>
        </message>
    </context>
    <context>
        <name>MemeroTrip</name>
        <message>
            <source>Continue</source>
            <translatorcomment>The remembered (unsaved) trip form offered again at start</translatorcomment>
            <translation>ކުރިއަށް</translation>
        </message>
        <message>
            <source>Discard</source>
            <translatorcomment>The remembered (unsaved) trip form offered again at start</translatorcomment>
            <translation>ދޫކޮށްލާ</translation>
        </message>
    </context>
    <context>
        <name>MemoryTripNotification</name>
        <message>
            <source>Unfinished trip</source>
            <translatorcomment>MemoryTripNotification</translatorcomment>
            <translation>ނުނިމޭ ދަތުރު</translation>
        </message>
        <message>
            <source>%1 since it started</source>
            <extracomment>The unfinished trip's card: %1 is the time since the trip started</extracomment>
            <translation>ފެށިފަހުން %1</translation>
        </message>
        <message>
            <source>Discard</source>
            <translatorcomment>MemoryTripNotification</translatorcomment>
            <translation>ދޫކޮށްލާ</translation>
        </message>
        <message>
            <source>Discard the unfinished trip?</source>
            <translatorcomment>MemoryTripNotification</translatorcomment>
            <translation>ނުނިމޭ ދަތުރު ދޫކޮށްލަންތޯ؟</translation>
        </message>
        <message>
            <source>Its details and times are thrown away. Continue keeps them.</source>
            <translatorcomment>MemoryTripNotification</translatorcomment>
            <translation>އޭގެ ތަފްސީލާއި ގަޑިތައް ފޮހެލެވޭނެ. ކުރިއަށް އިން އެތައް ރައްކާކުރޭ.</translation>
        </message>
    </context>
    <context>
        <name>MonthStatement</name>
        <message>
            <source>Cancel</source>
            <translatorcomment>The month's statement (a PDF)</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>Making the statement… %1%</source>
            <extracomment>The statement's progress (a percentage)</extracomment>
            <translation>ސްޓޭޓްމަންޓް ހަދަނީ… %1%</translation>
        </message>
        <message>
            <source>Cancelling…</source>
            <translatorcomment>The month's statement (a PDF)</translatorcomment>
            <translation>ކެންސަލް ކުރަނީ…</translation>
        </message>
    </context>
    <context>
        <name>PhotoChooser</name>
        <message>
            <source>Bill photo</source>
            <translatorcomment>PhotoChooser</translatorcomment>
            <translation>ބިލުގެ ފޮޓޯ</translation>
        </message>
        <message>
            <source>Take a photo of the paper bill or pick one you have. It is cropped to a tall frame.</source>
            <translatorcomment>PhotoChooser</translatorcomment>
            <translation>ކަރުދާހުގެ ބިލުގެ ފޮޓޯއެއް ނަގާ ނުވަތަ ހުރި ފޮޓޯއެއް ނަގާ. އެ ފޮޓޯ ދިގު ފްރޭމަކަށް ކެނޑޭނެ.</translation>
        </message>
        <message>
            <source>Camera</source>
            <translatorcomment>PhotoChooser</translatorcomment>
            <translation>ކެމެރާ</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translatorcomment>PhotoChooser</translatorcomment>
            <translation>ފޮޓޯ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>PhotoChooser</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
    </context>
    <context>
        <name>PhotoViewer</name>
        <message>
            <source>Share</source>
            <translatorcomment>PhotoViewer</translatorcomment>
            <translation>ޝެއާކުރޭ</translation>
        </message>
        <message>
            <source>Delete</source>
            <translatorcomment>PhotoViewer</translatorcomment>
            <translation>ފޮހެލާ</translation>
        </message>
    </context>
    <context>
        <name>PrayerCard</name>
        <message>
            <source>Prayer times (web)</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>ނަމާދު ވަގުތު (ވެބް)</translation>
        </message>
        <message>
            <source>Prayer times</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>ނަމާދު ވަގުތު</translation>
        </message>
        <message>
            <source>Shift the prayer times</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>ނަމާދު ވަގުތު ބަދަލުކުރޭ</translation>
        </message>
        <message>
            <source>Today (%1 min)</source>
            <extracomment>The prayer card's tab: today's times, shifted by %1 minutes</extracomment>
            <translation>މިއަދު (%1 މިނެޓް)</translation>
        </message>
        <message>
            <source>Today</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>މިއަދު</translation>
        </message>
        <message>
            <source>From the web</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>ވެބުން</translation>
        </message>
        <message>
            <source>Shift all prayer times</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>ހުރިހާ ނަމާދު ވަގުތެއް ބަދަލުކުރޭ</translation>
        </message>
        <message>
            <source>Close</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>ބަންދުކުރޭ</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translatorcomment>PrayerCard</translatorcomment>
            <translation>%1 މިނެޓް</translation>
        </message>
    </context>
    <context>
        <name>Push</name>
        <message>
            <source>Kelvaro would like to send you notifications</source>
            <translatorcomment>Push notifications: the permission question and a notification card</translatorcomment>
            <translation>Kelvaro އިން ނޮޓިފިކޭޝަން ފޮނުވަން ބޭނުންވޭ</translation>
        </message>
        <message>
            <source>Allow</source>
            <translatorcomment>Push notifications: the permission question and a notification card</translatorcomment>
            <translation>ހުއްދަ ދޭ</translation>
        </message>
        <message>
            <source>Don't allow</source>
            <translatorcomment>Push notifications: the permission question and a notification card</translatorcomment>
            <translation>ހުއްދަ ނުދޭ</translation>
        </message>
        <message>
            <source>Open</source>
            <translatorcomment>Push notifications: the permission question and a notification card</translatorcomment>
            <translation>ހުޅުވާ</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translatorcomment>Push notifications: the permission question and a notification card</translatorcomment>
            <translation>ދޫކޮށްލާ</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translatorcomment>Push notifications: the permission question and a notification card</translatorcomment>
            <translation>+%1 އިތުރަށް</translation>
        </message>
    </context>
    <context>
        <name>PushPermissionDialog</name>
        <message>
            <source>Notifications</source>
            <translatorcomment>PushPermissionDialog</translatorcomment>
            <translation>ނޮޓިފިކޭޝަން</translation>
        </message>
    </context>
    <context>
        <name>Queue</name>
        <message>
            <source>the answer could not be read</source>
            <extracomment>The queue page, after "Could not update the queue: "</extracomment>
            <translation>ޖަވާބު ކިޔެވެން ނެތް</translation>
        </message>
        <message>
            <source>the port reported an error</source>
            <extracomment>The queue page, after "Could not update the queue: "</extracomment>
            <translation>ޕޯޓުން މައްސަލައެއް ރިޕޯޓު ކުރީ</translation>
        </message>
        <message>
            <source>Updated at %1</source>
            <extracomment>The queue page: the time the list was fetched</extracomment>
            <translation>އަޕްޑޭޓް ކުރީ %1 ގައި</translation>
        </message>
        <message>
            <source>Could not update the queue: %1. The list is from %2.</source>
            <translatorcomment>The port's vehicle queue page</translatorcomment>
            <translation>ކިއު އަޕްޑޭޓް ކުރެވެން ނެތް: %1. ލިސްޓަކީ %2 ގެ ލިސްޓު.</translation>
        </message>
        <message>
            <source>Could not update the queue: %1.</source>
            <translatorcomment>The port's vehicle queue page</translatorcomment>
            <translation>ކިއު އަޕްޑޭޓް ކުރެވެން ނެތް: %1.</translation>
        </message>
    </context>
    <context>
        <name>QueuePage</name>
        <message>
            <source>Lorries (%1)</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>ލޮރީ (%1)</translation>
        </message>
        <message>
            <source>Pickups (%1)</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>ޕިކަޕް (%1)</translation>
        </message>
        <message>
            <source>Release to refresh</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>އަލުން ލޯޑްކުރަން ދޫކޮށްލައްވާ</translation>
        </message>
        <message>
            <source>Pull to refresh</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>އަލުން ލޯޑްކުރަން ދަމާލައްވާ</translation>
        </message>
        <message>
            <source>Driver code %1</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>ޑްރައިވަރ ކޯޑު %1</translation>
        </message>
        <message>
            <source>Your vehicle</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>ތިޔަބޭފުޅާގެ ގާޑި</translation>
        </message>
        <message>
            <source>No pickups in the queue</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>ކިއުގައި ޕިކަޕެއް ނެތް</translation>
        </message>
        <message>
            <source>No lorries in the queue</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>ކިއުގައި ލޮރީއެއް ނެތް</translation>
        </message>
        <message>
            <source>Pull down or tap refresh to look again.</source>
            <translatorcomment>QueuePage</translatorcomment>
            <translation>އަލުން ބެލުމަށް ދަށަށް ދަމާލައްވާ ނުވަތަ އަލުން ލޯޑްކުރޭ އަށް ފިތާލައްވާ.</translation>
        </message>
    </context>
    <context>
        <name>ReceiptPanel</name>
        <message>
            <source>TRIP RECEIPT</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ދަތުރުގެ ރަސީދު</translation>
        </message>
        <message>
            <source>Start
End</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ފެށުން
ނިމުން</translation>
        </message>
        <message>
            <source>Day minutes
Night minutes</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ދުވާލު މިނެޓް
ރޭގަނޑު މިނެޓް</translation>
        </message>
        <message>
            <source>Day rate
Night rate</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ދުވާލުގެ ރޭޓް
ރޭގަނޑުގެ ރޭޓް</translation>
        </message>
        <message>
            <source>Day price
Night price</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ދުވާލުގެ އަގު
ރޭގަނޑުގެ އަގު</translation>
        </message>
        <message>
            <source>Close</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ބަންދުކުރޭ</translation>
        </message>
        <message>
            <source>Save and share</source>
            <translatorcomment>ReceiptPanel</translatorcomment>
            <translation>ރައްކާކޮށް ޝެއާކުރޭ</translation>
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
        <message>
            <source>PAID</source>
            <extracomment>The receipt: whether the driver has been paid for the trip</extracomment>
            <translation>ދައްކާފައި</translation>
        </message>
        <message>
            <source>UNPAID</source>
            <translatorcomment>A trip's receipt (an image with a QR code)</translatorcomment>
            <translation>ނުދައްކާ</translation>
        </message>
        <message>
            <source>Thank you for riding with us.</source>
            <translatorcomment>A trip's receipt (an image with a QR code)</translatorcomment>
            <translation>އަހަރެމެންނާއެކު ދަތުރު ކުރެއްވީތީ ޝުކުރިއްޔާ.</translation>
        </message>
    </context>
    <context>
        <name>RestoreConfirmDialog</name>
        <message>
            <source>Your log as it is now is kept first, so it can be brought back.</source>
            <translatorcomment>RestoreConfirmDialog</translatorcomment>
            <translation>މިހާރު ހުރި ލޮގު ފުރަތަމަ ރައްކާކުރެވޭނެ، އަނބުރާ ގެނެވޭނެހެން.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>RestoreConfirmDialog</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>Replace log</source>
            <translatorcomment>RestoreConfirmDialog</translatorcomment>
            <translation>ލޮގު ބަދަލުކުރޭ</translation>
        </message>
    </context>
    <context>
        <name>SalatTimes</name>
        <message>
            <source>Refresh web prayer times</source>
            <translatorcomment>The prayer times from the web</translatorcomment>
            <translation>ވެބުން ނަމާދު ވަގުތު އަލުން ލޯޑްކުރޭ</translation>
        </message>
        <message>
            <source>Calculated by: %1</source>
            <translatorcomment>The prayer times from the web</translatorcomment>
            <translation>ހިސާބު ކުރީ: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsSheet</name>
        <message>
            <source>Settings</source>
            <translatorcomment>SettingsSheet</translatorcomment>
            <translation>ސެޓިންގްސް</translation>
        </message>
        <message>
            <source>TLQ Code</source>
            <translatorcomment>SettingsSheet</translatorcomment>
            <translation>TLQ ކޯޑު</translation>
        </message>
        <message>
            <source>Your driver code in TLQ, the port's vehicle queue</source>
            <translatorcomment>SettingsSheet</translatorcomment>
            <translation>ޕޯޓުގެ ގާޑީގެ ކިއު، TLQ ގައި ތިޔަބޭފުޅާގެ ޑްރައިވަރ ކޯޑު</translation>
        </message>
        <message>
            <source>Phone notifications</source>
            <translatorcomment>SettingsSheet</translatorcomment>
            <translation>ފޯނުގެ ނޮޓިފިކޭޝަން</translation>
        </message>
        <message>
            <source>The phone's own setting for Kelvaro's notifications</source>
            <translatorcomment>SettingsSheet</translatorcomment>
            <translation>Kelvaro ގެ ނޮޓިފިކޭޝަނަށް ފޯނުގެ ސެޓިންގް</translation>
        </message>
    </context>
    <context>
        <name>ShareDialog</name>
        <message>
            <source>Save a copy as</source>
            <translatorcomment>ShareDialog</translatorcomment>
            <translation>ކޮޕީއެއް މިގޮތަށް ރައްކާކުރޭ</translation>
        </message>
        <message>
            <source>Browse…</source>
            <translatorcomment>ShareDialog</translatorcomment>
            <translation>ހޯދާ…</translation>
        </message>
        <message>
            <source>Save a copy</source>
            <translatorcomment>ShareDialog</translatorcomment>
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
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>އެޕް ރިވިއު ޓީމުގެ އެކައުންޓަށް ވަދެވިއްޖެ.</translation>
        </message>
        <message>
            <source>The ID entered is not registered yet.</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>ލިޔުއްވި އައިޑީ އަދި ރަޖިސްޓަރީ ކުރެވިފައެއް ނުވޭ.</translation>
        </message>
        <message>
            <source>Checking Database, please wait!</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>ޑޭޓާބޭސް ބަލަނީ، މަޑުކުރައްވާ!</translation>
        </message>
        <message>
            <source>An error occured - Check network</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>މައްސަލައެއް ދިމާވެއްޖެ - ނެޓްވޯކް ބައްލަވާ</translation>
        </message>
        <message>
            <source>Your ID is found, press Send Pin to proceed!</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>އައިޑީ ފެނިއްޖެ، ކުރިއަށް ދިއުމަށް ޕިން ފޮނުވާ އަށް ފިތާލައްވާ!</translation>
        </message>
        <message>
            <source>Sending PIN to your Telegram</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>ޓެލެގްރާމަށް ޕިން ފޮނުވަނީ</translation>
        </message>
        <message>
            <source>Error: the PIN could not be made</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>މައްސަލަ: ޕިން ހެދެން ނެތް</translation>
        </message>
        <message>
            <source>Error: %1</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>މައްސަލަ: %1</translation>
        </message>
        <message>
            <source>We've sent a PIN code to your Telegram</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>ތިޔަބޭފުޅާގެ ޓެލެގްރާމަށް ޕިން ކޯޑެއް ފޮނުވިއްޖެ</translation>
        </message>
        <message>
            <source>Enter your Telegram ID to continue</source>
            <translatorcomment>The sign-in panel's status line</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް ޓެލެގްރާމް އައިޑީ ލިޔުއްވާ</translation>
        </message>
    </context>
    <context>
        <name>SignInPanel</name>
        <message>
            <source>Kelvaro</source>
            <translatorcomment>SignInPanel</translatorcomment>
            <translation>Kelvaro</translation>
        </message>
        <message>
            <source>Trip log for port drivers</source>
            <translatorcomment>SignInPanel</translatorcomment>
            <translation>ޕޯޓުގެ ޑްރައިވަރުންނަށް ދަތުރުގެ ލޮގު</translation>
        </message>
        <message>
            <source>Sign in</source>
            <translatorcomment>SignInPanel</translatorcomment>
            <translation>ސައިން އިން</translation>
        </message>
        <message>
            <source>Telegram ID</source>
            <translatorcomment>SignInPanel</translatorcomment>
            <translation>ޓެލެގްރާމް އައިޑީ</translation>
        </message>
        <message>
            <source>PIN</source>
            <translatorcomment>SignInPanel</translatorcomment>
            <translation>ޕިން</translation>
        </message>
        <message>
            <source>Not registered yet?</source>
            <translatorcomment>SignInPanel</translatorcomment>
            <translation>އަދި ރަޖިސްޓަރީ ނުވަނީތޯ؟</translation>
        </message>
    </context>
    <context>
        <name>SignOutSheet</name>
        <message>
            <source>Sign out?</source>
            <translatorcomment>SignOutSheet</translatorcomment>
            <translation>ސައިން އައުޓް ވާންތޯ؟</translation>
        </message>
        <message>
            <source>Your trips and settings stay on this phone.</source>
            <translatorcomment>SignOutSheet</translatorcomment>
            <translation>ދަތުރުތަކާއި ސެޓިންގްސް މި ފޯނުގައި ހުންނާނެ.</translation>
        </message>
    </context>
    <context>
        <name>StartupErrors</name>
        <message>
            <source>The app cannot start</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>އެޕް ފެށޭކަށް ނެތް</translation>
        </message>
        <message>
            <source>The app's own first copy of the log cannot be read (%1). Installing the app again puts it back.</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>އެޕުގެ ލޮގުގެ ފުރަތަމަ ކޮޕީ ކިޔެވެން ނެތް (%1). އެޕް އަލުން އިންސްޓޯލް ކުރުމުން އެ އަނބުރާ ލިބޭނެ.</translation>
        </message>
        <message>
            <source>The app's data folder cannot be written, so no log can be kept there (%1).</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>އެޕުގެ ޑޭޓާ ފޯލްޑަރުގައި ލިޔެވެން ނެތީމާ، އެތާ ލޮގެއް ނުބެހެއްޓޭނެ (%1).</translation>
        </message>
        <message>
            <source>The phone's storage is full</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ފޯނުގެ ސްޓޯރޭޖް ފުރިފައި</translation>
        </message>
        <message>
            <source>There is no space left to keep the log. Free some space, then tap Retry.</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ލޮގު ބެހެއްޓުމަށް ޖާގައެއް ނެތް. ޖާގަ ހުސްކޮށްފައި، އަލުން މަސައްކަތްކުރޭ އަށް ފިތާލައްވާ.</translation>
        </message>
        <message>
            <source>Your log cannot be opened</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ލޮގު ހުޅުވޭކަށް ނެތް</translation>
        </message>
        <message>
            <source>salat.db cannot be opened: %1. The file is kept as it is.</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>salat.db ހުޅުވޭކަށް ނެތް: %1. ފައިލު ހުރިގޮތަށް ބެހެއްޓޭނެ.</translation>
        </message>
        <message>
            <source>Your log is damaged</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ލޮގަށް ގެއްލުން ލިބިފައި</translation>
        </message>
        <message>
            <source>salat.db failed its check: %1. Nothing is saved to it until you choose how to go on.</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>salat.db ގެ ޗެކް ފާސްނުވި: %1. ކުރިއަށް ދާނެ ގޮތެއް ނިންމަވަންދެން އެއްވެސް އެއްޗެއް އޭގައި ރައްކާ ނުކުރެވޭނެ.</translation>
        </message>
        <message>
            <source>Retry</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>އަލުން މަސައްކަތްކުރޭ</translation>
        </message>
        <message>
            <source>Start a new log</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>އާ ލޮގެއް ފަށާ</translation>
        </message>
        <message>
            <source>Start from the latest backup</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>އެންމެ ފަހުގެ ބެކަޕުން ފަށާ</translation>
        </message>
        <message>
            <source>Data folder: %1</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ޑޭޓާ ފޯލްޑަރު: %1</translation>
        </message>
        <message>
            <source>Start a new log to go on: the old file stays beside it as salat.db.damaged-YYYYMMDD-HHMMSS.</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ކުރިއަށް ދިއުމަށް އާ ލޮގެއް ފައްޓަވާ: ކުރީގެ ފައިލު salat.db.damaged-YYYYMMDD-HHMMSS ގެ ނަމުގައި ކައިރީގައި ހުންނާނެ.</translation>
        </message>
        <message>
            <source>Or start from the latest automatic backup, %1.</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ނުވަތަ އެންމެ ފަހުގެ އޮޓޯ ބެކަޕް، %1 އިން ފައްޓަވާ.</translation>
        </message>
        <message>
            <source>%1
The old file could not be moved aside, so nothing was changed: %2</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>%1
ކުރީގެ ފައިލު އެއްފަރާތަކަށް ބަދަލު ނުކުރެވުނީމާ، އެއްވެސް ބަދަލެއް ނުކުރެވުނު: %2</translation>
        </message>
        <message>
            <source>The backup could not be restored</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>ބެކަޕް އަނބުރާ ގެނެވެން ނެތް</translation>
        </message>
        <message>
            <source>%1
Your old log is kept beside the new one. Tap Retry to start a new log.
Data folder: %2</source>
            <translatorcomment>The screen shown when the log cannot be opened at start</translatorcomment>
            <translation>%1
ކުރީގެ ލޮގު އާ ލޮގާއި ކައިރީގައި ރައްކާކުރެވިފައިވޭ. އާ ލޮގެއް ފެށުމަށް އަލުން މަސައްކަތްކުރޭ އަށް ފިތާލައްވާ.
ޑޭޓާ ފޯލްޑަރު: %2</translation>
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
        <name>Summaries</name>
        <message>
            <source>Month: %1
Total Minutes: %2
Amount (Rf): %3
Expense (Rf): %4
Profit (Rf): %5</source>
            <extracomment>The filter panel's month or year totals: %1 the month or year number, then the sums</extracomment>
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
            <translatorcomment>Summaries</translatorcomment>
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
            <translatorcomment>Summaries</translatorcomment>
            <translation>ޚަރަދު ނަންބަރު: %1
ތަފްސީލު: %2
ޚަރަދު (Rf): %3</translation>
        </message>
        <message>
            <source>Trip ID: %1
Details: %2
Received (Rf): %3
Paid: %4</source>
            <extracomment>The filter panel's search answer for a trip; %4 is whether the driver was paid</extracomment>
            <translation>ދަތުރު ނަންބަރު: %1
ތަފްސީލު: %2
ލިބުނު (Rf): %3
ދައްކާފައި: %4</translation>
        </message>
        <message>
            <source>True</source>
            <translatorcomment>Summaries</translatorcomment>
            <translation>އާދެ</translation>
        </message>
        <message>
            <source>False</source>
            <translatorcomment>Summaries</translatorcomment>
            <translation>ނޫން</translation>
        </message>
    </context>
    <context>
        <name>SuspendedCover</name>
        <message>
            <source>Account not active</source>
            <translatorcomment>SuspendedCover</translatorcomment>
            <translation>އެކައުންޓް އެކްޓިވް ނޫން</translation>
        </message>
        <message>
            <source>Your account is waiting for approval. Send these details to the office.</source>
            <translatorcomment>SuspendedCover</translatorcomment>
            <translation>ތިޔަބޭފުޅާގެ އެކައުންޓް ހުއްދައަށް މަޑުކުރަނީ. މި ތަފްސީލު އޮފީހަށް ފޮނުއްވާ.</translation>
        </message>
    </context>
    <context>
        <name>TimePickerDialog</name>
        <message>
            <source>END TIME</source>
            <translatorcomment>TimePickerDialog</translatorcomment>
            <translation>ނިމޭ ގަޑި</translation>
        </message>
        <message>
            <source>START TIME</source>
            <translatorcomment>TimePickerDialog</translatorcomment>
            <translation>ފެށޭ ގަޑި</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>TimePickerDialog</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>OK</source>
            <translatorcomment>TimePickerDialog</translatorcomment>
            <translation>ރަނގަޅު</translation>
        </message>
    </context>
    <context>
        <name>TimeWheels</name>
        <message>
            <source>Pick a time</source>
            <translatorcomment>TimeWheels</translatorcomment>
            <translation>ގަޑިއެއް ނަގާ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>TimeWheels</translatorcomment>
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
            <translatorcomment>TripForm</translatorcomment>
            <translation>ޚަރަދުގެ ތަފްސީލު</translation>
        </message>
        <message>
            <source>Trip details</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ދަތުރުގެ ތަފްސީލު</translation>
        </message>
        <message>
            <source>Payment received</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ފައިސާ ލިބިއްޖެ</translation>
        </message>
        <message>
            <source>Special trip</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ޚާއްޞަ ދަތުރު</translation>
        </message>
        <message>
            <source>A fixed amount for the first hour</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ފުރަތަމަ ގަޑިއިރަށް ކަނޑައެޅިފައިވާ އަދަދެއް</translation>
        </message>
        <message>
            <source>Special amount</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ޚާއްޞަ އަދަދު</translation>
        </message>
        <message>
            <source>RarurUdid</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>RarurUdid</translation>
        </message>
        <message>
            <source>One hourly charge instead of day and night rates</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ދުވާލާއި ރޭގަނޑުގެ ރޭޓުގެ ބަދަލުގައި ގަޑިއިރަކަށް އެއް ފީ</translation>
        </message>
        <message>
            <source>None</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ނެތް</translation>
        </message>
        <message>
            <source>Bill photo</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ބިލުގެ ފޮޓޯ</translation>
        </message>
        <message>
            <source>Change</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ބަދަލުކުރޭ</translation>
        </message>
        <message>
            <source>Amount</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>އަދަދު</translation>
        </message>
        <message>
            <source>minutes</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>މިނެޓް</translation>
        </message>
        <message>
            <source>Discard your changes?</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ބަދަލުތައް ދޫކޮށްލަންތޯ؟</translation>
        </message>
        <message>
            <source>Discard this expense?</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>މި ޚަރަދު ދޫކޮށްލަންތޯ؟</translation>
        </message>
        <message>
            <source>Discard this trip?</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>މި ދަތުރު ދޫކޮށްލަންތޯ؟</translation>
        </message>
        <message>
            <source>The stored entry stays as it was. Keep goes back to the form.</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ރައްކާކުރި އެންޓްރީ ކުރިން ހުރިގޮތަށް ހުންނާނެ. ބަހައްޓާ އިން ފޯމަށް އެނބުރި ދެވޭނެ.</translation>
        </message>
        <message>
            <source>What you typed is thrown away. Keep goes back to the form.</source>
            <translatorcomment>TripForm</translatorcomment>
            <translation>ލިޔުނު އެއްޗެއް ފޮހެލެވޭނެ. ބަހައްޓާ އިން ފޯމަށް އެނބުރި ދެވޭނެ.</translation>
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
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ނިޝާން: %1</translation>
        </message>
        <message>
            <source>Time passed: </source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ފާއިތުވި ވަގުތު: </translation>
        </message>
        <message>
            <source>TIme started: %1</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ފެށި ގަޑި: %1</translation>
        </message>
        <message>
            <source>Time passed: %1</source>
            <translatorcomment>The timed (auto) trip on the home page</translatorcomment>
            <translation>ފާއިތުވި ވަގުތު: %1</translation>
        </message>
    </context>
    <context>
        <name>TripRow</name>
        <message>
            <source>PAID</source>
            <translatorcomment>TripRow</translatorcomment>
            <translation>ދައްކާފައި</translation>
        </message>
        <message>
            <source>UNPAID</source>
            <translatorcomment>TripRow</translatorcomment>
            <translation>ނުދައްކާ</translation>
        </message>
        <message>
            <source>EXPENSE</source>
            <translatorcomment>TripRow</translatorcomment>
            <translation>ޚަރަދު</translation>
        </message>
        <message>
            <source>▣ BILL PHOTO</source>
            <translatorcomment>TripRow</translatorcomment>
            <translation>▣ ބިލުގެ ފޮޓޯ</translation>
        </message>
        <message>
            <source>View</source>
            <translatorcomment>TripRow</translatorcomment>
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
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ފަހަތަށް</translation>
        </message>
        <message>
            <source>Trip setup</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ދަތުރުގެ ސެޓަޕް</translation>
        </message>
        <message>
            <source>Pickup · Rf per minute</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ޕިކަޕް · މިނެޓަކަށް Rf</translation>
        </message>
        <message>
            <source>Lorry · Rf per minute</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ލޮރީ · މިނެޓަކަށް Rf</translation>
        </message>
        <message>
            <source>One hourly charge that takes the place of the day and night rates when RarurUdid is on in a trip</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ދަތުރެއްގައި RarurUdid އޮން ކުރުމުން ދުވާލާއި ރޭގަނޑުގެ ރޭޓުގެ ބަދަލުގައި ނަގާ ގަޑިއިރަކަށް އެއް ފީ</translation>
        </message>
        <message>
            <source>Day</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ދުވާލު</translation>
        </message>
        <message>
            <source>Night</source>
            <translatorcomment>TripSetupPanel</translatorcomment>
            <translation>ރޭގަނޑު</translation>
        </message>
    </context>
    <context>
        <name>TripTimeSelector</name>
        <message>
            <source>OK</source>
            <translatorcomment>The time wheels that pick a trip's start or end time</translatorcomment>
            <translation>ރަނގަޅު</translation>
        </message>
        <message>
            <source>Start time wheels</source>
            <translatorcomment>The time wheels that pick a trip's start or end time</translatorcomment>
            <translation>ފެށޭ ގަޑީގެ ފުރޮޅު</translation>
        </message>
        <message>
            <source>End time wheels</source>
            <translatorcomment>The time wheels that pick a trip's start or end time</translatorcomment>
            <translation>ނިމޭ ގަޑީގެ ފުރޮޅު</translation>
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
        <message>
            <source>Invalid Time</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ގަޑި ރަނގަޅެއް ނޫން</translation>
        </message>
        <message>
            <source>Date</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ތާރީޚު</translation>
        </message>
        <message>
            <source>Start time</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ފެށޭ ގަޑި</translation>
        </message>
        <message>
            <source>End time</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ނިމޭ ގަޑި</translation>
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
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>އިތުރުކުރޭ</translation>
        </message>
        <message>
            <source>Clear</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ފޮހެލާ</translation>
        </message>
        <message>
            <source>Save</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ރައްކާކުރޭ</translation>
        </message>
        <message>
            <source>Back</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ފަހަތަށް</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ކުޑަކުރޭ</translation>
        </message>
        <message>
            <source>Trips log</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ދަތުރުތަކުގެ ލޮގު</translation>
        </message>
        <message>
            <source>Delete</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ފޮހެލާ</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ކެންސަލް</translation>
        </message>
        <message>
            <source>Receipt</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ރަސީދު</translation>
        </message>
        <message>
            <source>New expense</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>އާ ޚަރަދެއް</translation>
        </message>
        <message>
            <source>Trip setup</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ދަތުރުގެ ސެޓަޕް</translation>
        </message>
        <message>
            <source>Quit</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ނިކުމެލާ</translation>
        </message>
        <message>
            <source>Invalid Amount</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>އަދަދު ރަނގަޅެއް ނޫން</translation>
        </message>
        <message>
            <source>Entry Number: %1</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>އެންޓްރީ ނަންބަރު: %1</translation>
        </message>
        <message>
            <source>Expense details goes here</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ޚަރަދުގެ ތަފްސީލު މިތާ ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>Trip details goes here</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ދަތުރުގެ ތަފްސީލު މިތާ ލިޔުއްވާ</translation>
        </message>
        <message>
            <source>Record #: %1</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ރެކޯޑު #: %1</translation>
        </message>
        <message>
            <source>Total Entries: %1</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ޖުމްލަ އެންޓްރީ: %1</translation>
        </message>
        <message>
            <source>Telegram ID: %1
 TLQ Code: %2</source>
            <translatorcomment>The trip and expense entry form, the trips page and the trip setup</translatorcomment>
            <translation>ޓެލެގްރާމް އައިޑީ: %1
 TLQ ކޯޑު: %2</translation>
        </message>
    </context>
    <context>
        <name>UndoDelete</name>
        <message>
            <source>Undo</source>
            <translatorcomment>The bar that offers to undo a deletion</translatorcomment>
            <translation>އަނބުރާ ގެންނާ</translation>
        </message>
        <message>
            <source>Entry %1 deleted</source>
            <translatorcomment>The bar that offers to undo a deletion</translatorcomment>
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
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>%1 - އޮފް</translation>
        </message>
        <message>
            <source>TLQ Code</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>TLQ ކޯޑު</translation>
        </message>
        <message>
            <source>Enable</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>އޮން ކުރޭ</translation>
        </message>
        <message>
            <source>Disable</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>އޮފް ކުރޭ</translation>
        </message>
        <message>
            <source>Save</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>ރައްކާކުރޭ</translation>
        </message>
        <message>
            <source>Close</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>ބަންދުކުރޭ</translation>
        </message>
        <message>
            <source>Settings</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>ސެޓިންގްސް</translation>
        </message>
        <message>
            <source>Telegram Notification</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>ޓެލެގްރާމް ނޮޓިފިކޭޝަން</translation>
        </message>
        <message>
            <source>Push Notification</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>ޕުޝް ނޮޓިފިކޭޝަން</translation>
        </message>
        <message>
            <source>Telegram Id: %1
TLQ CODE: %2</source>
            <translatorcomment>The driver's settings sheet (notifications, TLQ code)</translatorcomment>
            <translation>ޓެލެގްރާމް އައިޑީ: %1
TLQ ކޯޑު: %2</translation>
        </message>
    </context>
    <context>
        <name>VehicleSheet</name>
        <message>
            <source>Gate status</source>
            <translatorcomment>VehicleSheet</translatorcomment>
            <translation>ގޭޓުގެ ހާލަތު</translation>
        </message>
        <message>
            <source>Vehicle type</source>
            <translatorcomment>VehicleSheet</translatorcomment>
            <translation>ގާޑީގެ ބާވަތް</translation>
        </message>
        <message>
            <source>Driver code</source>
            <translatorcomment>VehicleSheet</translatorcomment>
            <translation>ޑްރައިވަރ ކޯޑު</translation>
        </message>
        <message>
            <source>Queue entry</source>
            <translatorcomment>VehicleSheet</translatorcomment>
            <translation>ކިއުގެ އެންޓްރީ</translation>
        </message>
        <message>
            <source>Place in line</source>
            <translatorcomment>VehicleSheet</translatorcomment>
            <translation>ކިއުގައި ހުރި ތަން</translation>
        </message>
        <message>
            <source>Joined the queue</source>
            <translatorcomment>VehicleSheet</translatorcomment>
            <translation>ކިއުއަށް ވަނީ</translation>
        </message>
    </context>
    <context>
        <name>Weather</name>
        <message>
            <source>Temp.: %1°C
Wind: %2 m/s</source>
            <extracomment>The weather card: the temperature and the wind speed</extracomment>
            <translation>ހޫނުމިން: %1°C
ވައި: %2 m/s</translation>
        </message>
    </context>
</TS>
