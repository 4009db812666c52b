/*
 * Holds the program's texts as rows of id, English and German, with ids drawn from the string
 * headers of many areas and from the command ids, then hands the table to TV_STRING_TABLE. Callers
 * fill the printf-style placeholders by position, so both languages of a row must keep the same
 * placeholders in the same order. Texts with {max} go through pathfield::WithMax. The ids of
 * auxiliary GPIB ports 3 to 10 are counted from the id of port 3: the menu text of port 10 has 140
 * + 7 = 147, so those eight numbers must stay free for them.
 */
#include "app/res/AppStrings.h"

#include "app/dialogs/sequence/EditorStrings.h"
#include "app/dialogs/operator/ShortListStrings.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/GpibStrings.h"
#include "app/engine/exchange/LostReplyStrings.h"
#include "app/engine/output/OutputStrings.h"
#include "app/engine/plugins/PluginStrings.h"
#include "app/engine/document/ReportStrings.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/files/SequenceFileStrings.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/settings/SettingsStrings.h"
#include "app/dialogs/ports/PortDialogStrings.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/dialogs/operator/RunControlStrings.h"
#include "exporters/proseport/ProseportStringIds.h"
#include "exporters/sheetport/SheetportStringIds.h"
#include "exporters/webport/WebportStringIds.h"
#include "kitbase/StringIds.h"
#include "platform/filedialog.h"

namespace appres {

// One table for the whole program, in blocks by the area that uses them.
const platform::StringEntry kAppStrings[] = {
    // ---- Kitbase: report status texts and the chart annex ----
    {kitbase::IDS_NOT_PERFORMED, "not performed", "nicht durchgeführt"},
    {kitbase::IDS_PASSED, "passed", "bestanden"},
    {kitbase::IDS_FAILED, "failed", "nicht bestanden"},
    {kitbase::IDS_INVALID, "invalid", "ungültig"},
    {kitbase::IDS_ANNEX, "Annex:", "Anhang:"},
    {kitbase::IDS_NAN, "NAN", "NAN"},

    // ---- Kitbase: LE payload pattern names ----
    {kitbase::IDS_PATTERN_11110000, "11110000", "11110000"},
    {kitbase::IDS_PATTERN_10101010, "10101010", "10101010"},
    {kitbase::IDS_PATTERN_PRBS15, "PRBS 15", "PRBS 15"},
    {kitbase::IDS_PATTERN_ALL1, "All 1", "Alle 1"},
    {kitbase::IDS_PATTERN_ALL0, "All 0", "Alle 0"},
    {kitbase::IDS_PATTERN_00001111, "00001111", "00001111"},
    {kitbase::IDS_PATTERN_01010101, "01010101", "01010101"},
    {kitbase::IDS_PATTERN_UNKNOWN, "Unknown", "Unbekannt"},
    {kitbase::IDS_PATTERN_PRBS9, "PRBS 9", "PRBS 9"},

    // ---- the sequence editor ----
    {editorstr::IDS_SEQUENCE_FILTER, "Sequence Files (*.seq)|*.seq||", "Sequenzdateien (*.seq)|*.seq||"},
    {editorstr::IDS_REMOVE_MULTIPLE, "Are you sure to remove multiple test items?",
     "Wollen Sie wirklich mehrere Testpunkte entfernen?"},
    {editorstr::IDS_SELECT_ITEMS_FIRST, "Please select some test items first?",
     "Bitte wählen Sie zuerst die Testpunkte aus !"},
    {editorstr::IDS_REMOVE_ALL, "Do you really want to delete all test items ?",
     "Wollen Sie wirklich alle Testpunkte löschen ?"},
    {editorstr::IDS_ALLOCATION_FAILED, "Memory Allocation Error - Restart the program please !",
     "Memory Allocation Error - Bitte starten Sie das Programm neu !"},
    {editorstr::IDS_DROP_EDITS,
     "The sequence has changes that only OK takes over.\nClose the editor and drop the changes?",
     "Die Sequenz hat Änderungen, die nur OK übernimmt.\nEditor schließen und die Änderungen verwerfen?"},

    // ---- settings: the password gate ----
    {settingsstr::IDS_PASSWORD_INVALID, "The entered password is invalid!", "Das eingegebene Passwort ist ungültig!"},
    {settingsstr::IDS_SETTINGS_REPLACED,
     "The settings file %s holds values that cannot be used; these keys take their default values:",
     "Die Einstellungsdatei %s enthält Werte, die nicht verwendet werden können; diese Schlüssel erhalten ihre "
     "Standardwerte:"},

    // ---- configuration commands ----
    {settingsstr::IDS_SETTINGS_PATHS_TOO_LONG,
     pathfield::WithMax<"The settings file %s holds paths longer than Telvano can keep ({max} characters); these "
     "keys take their default values:">,
     pathfield::WithMax<"Die Einstellungsdatei %s enthält Pfade, die länger sind, als Telvano halten kann ({max} "
     "Zeichen); diese Schlüssel erhalten ihre Standardwerte:">},
    {settingsstr::IDS_FOLDER_TOO_LONG,
     pathfield::WithMax<"The folder %s has a longer path than Telvano can keep ({max} characters). Choose a folder "
     "with a shorter path.">,
     pathfield::WithMax<"Der Ordner %s hat einen längeren Pfad, als Telvano halten kann ({max} Zeichen). Wählen Sie "
     "einen Ordner mit kürzerem Pfad.">},
    {settingsstr::IDS_FILE_TOO_LONG,
     pathfield::WithMax<"The file %s has a longer path than Telvano can keep ({max} characters). Choose a file with "
     "a shorter path.">,
     pathfield::WithMax<"Die Datei %s hat einen längeren Pfad, als Telvano halten kann ({max} Zeichen). Wählen Sie "
     "eine Datei mit kürzerem Pfad.">},
    {settingsstr::IDS_SEQUENCE_NAME_TOO_LONG,
     pathfield::WithMax<"The sequence name %s is longer than Telvano can keep ({max} characters). Choose a sequence "
     "with a shorter name.">,
     pathfield::WithMax<"Der Sequenzname %s ist länger, als Telvano halten kann ({max} Zeichen). Wählen Sie eine "
     "Sequenz mit kürzerem Namen.">},
    {settingsstr::IDS_AUTOSAVE_FOLDER_NO_ROOM,
     pathfield::WithMax<"The reports saved in the folder %s could have paths longer than Telvano can keep ({max} "
     "characters), and the report history could not name them. Choose a folder with a shorter path.">,
     pathfield::WithMax<"Die im Ordner %s gespeicherten Berichte könnten Pfade haben, die länger sind, als Telvano "
     "halten kann ({max} Zeichen), und die Berichtshistorie könnte sie nicht nennen. Wählen Sie einen Ordner mit "
     "kürzerem Pfad.">},
    {settingsstr::IDS_NO_RUN_STARTED, "No run is started.", "Es wird kein Lauf gestartet."},
    {settingsstr::IDS_AUTOSAVE_PATH_REFUSED_NO_RUN,
     pathfield::WithMax<"The Auto Save Path of the settings file %s is longer than Telvano can keep ({max} "
     "characters):\n%s\nThe reports would go to a folder nobody named; no run is started.">,
     pathfield::WithMax<"Der Pfad für Autospeichern der Einstellungsdatei %s ist länger, als Telvano halten kann "
     "({max} Zeichen):\n%s\nDie Berichte kämen in einen Ordner, den niemand genannt hat; es wird kein Lauf "
     "gestartet.">},
    {settingsstr::IDS_PASSWORD_NOT_EQUAL, "The entered password and it's repetition are not equal!",
     "Das eingegebene Passwort und die Wiederholung sind nicht identisch !"},
    {settingsstr::IDS_PASSWORD_TOO_SHORT, "The entered password is too short!", "Das eingegebene Passwort is zu kurz !"},
    {settingsstr::IDS_SERIAL_DEVICES_WRITE_ERROR, "The serial devices chosen could not be written to\n%s !",
     "Die gewählten seriellen Geräte konnten nicht geschrieben werden in\n%s !"},
    {settingsstr::IDS_RESTART_NEEDED, "This change will only have effect after restarting the software.",
     "Die Änderung wirkt sich erst beim nächsten Programmstart aus !"},
    {settingsstr::IDS_AUX_RS232_PORT, "Auxiliary RS232 Port", "Zusätzlicher RS232-Port"},
    {settingsstr::IDS_AUX_GPIB_PORT1, "Auxiliary GPIB Port 1", "Zusätzlicher GPIB-Port 1"},
    {settingsstr::IDS_AUX_GPIB_PORT2, "Auxiliary GPIB Port 2", "Zusätzlicher GPIB-Port 2"},
    {settingsstr::IDS_AUX_GPIB_PORT3, "Auxiliary GPIB Port 3", "Zusätzlicher GPIB-Port 3"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 1, "Auxiliary GPIB Port 4", "Zusätzlicher GPIB-Port 4"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 2, "Auxiliary GPIB Port 5", "Zusätzlicher GPIB-Port 5"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 3, "Auxiliary GPIB Port 6", "Zusätzlicher GPIB-Port 6"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 4, "Auxiliary GPIB Port 7", "Zusätzlicher GPIB-Port 7"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 5, "Auxiliary GPIB Port 8", "Zusätzlicher GPIB-Port 8"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 6, "Auxiliary GPIB Port 9", "Zusätzlicher GPIB-Port 9"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 7, "Auxiliary GPIB Port 10", "Zusätzlicher GPIB-Port 10"},

    // ---- the run: step preparation, LE device, run start ----
    {runstr::IDS_ALLOCATION_ERROR, "Error while allocating memory!", "Fehler bei der Speicherreservierung!"},
    {lossstr::IDS_TIMEOUT_MESTOR_RS232, "Timeout on the serial interface of the device Mestor",
     "Zeitüberschreitung an der seriellen Schnittstelle des Geräts Mestor"},
    {lossstr::IDS_TIMEOUT_MESTOR_GPIB, "Timeout on the GPIB interface of the device Mestor",
     "Zeitüberschreitung an der GPIB-Schnittstelle des Geräts Mestor"},
    {lossstr::IDS_TIMEOUT_AUX_RS232, "Timeout on the serial interface of the device Auxiliary",
     "Zeitüberschreitung an der seriellen Schnittstelle des Zusatzgeräts"},
    {lossstr::IDS_TIMEOUT_AUX1_GPIB, "Timeout on the GPIB interface of the device Auxiliary 1",
     "Zeitüberschreitung an der GPIB-Schnittstelle des Zusatzgeräts 1"},
    {lossstr::IDS_TIMEOUT_AUX2_GPIB, "Timeout on the GPIB interface of the device Auxiliary 2",
     "Zeitüberschreitung an der GPIB-Schnittstelle des Zusatzgeräts 2"},
    {runstr::IDS_SEQUENCE_EMPTY, "The selected sequence is empty !", "Die gewählte Sequenz ist leer !"},
    {runstr::IDS_NO_INITIALISATION, "The selected sequence does not start with an initialisation !",
     "Die gewählte Sequenz beginnt nicht mit einer Initialisierung !"},
    {runstr::IDS_INIT_MARK, "Initi", "Initi"},
    {runstr::IDS_LE_DEVICE_ERROR, "Error while communicating with the BT Low Energy Device !",
     "Fehler bei der Kommunikation mit dem BT-Low-Energy-Gerät !"},
    {runstr::IDS_LE_PROMPT_TX, "Please configure BT LE DUT:\r\nTX testmode\r\nChannel: %d\r\nPayload: %s, %d bytes",
     "Bitte BT-LE-Prüfling einstellen:\r\nTX-Testmodus\r\nKanal: %d\r\nNutzdaten: %s, %d Bytes"},
    {runstr::IDS_LE_PROMPT_END, "Please configure BT LE DUT:\r\nEnd testmode",
     "Bitte BT-LE-Prüfling einstellen:\r\nTestmodus beenden"},
    {runstr::IDS_LE_PROMPT_RX, "Please configure BT LE DUT:\r\nRX testmode\r\nChannel: %d",
     "Bitte BT-LE-Prüfling einstellen:\r\nRX-Testmodus\r\nKanal: %d"},
    {runstr::IDS_LE_PROGRAM_FAILED, "Execution of \"%s\" in directory \"%s\" failed!",
     "Ausführung von \"%s\" im Verzeichnis \"%s\" fehlgeschlagen!"},
    {runstr::IDS_UNTITLED, "Untitled", "Unbenannt"},
    {lossstr::IDS_NOTE_NO_REPLY, "no reply from the %s within %u s to \"%s\"",
     "keine Antwort vom %s innerhalb von %u s auf \"%s\""},
    {lossstr::IDS_NOTE_WALK_EXPIRED, "waited %u s for %s; the %s last answered \"%s\" to \"%s\"",
     "%u s lang auf %s gewartet; der %s hat zuletzt \"%s\" auf \"%s\" geantwortet"},
    {lossstr::IDS_NOTE_WALK_EXPIRED_BARE, "waited %u s for %s", "%u s lang auf %s gewartet"},
    {lossstr::IDS_NOTE_WALK_SPENT, "took %s waiting for %s; the %s last answered \"%s\" to \"%s\"",
     "nach %s noch immer auf %s gewartet; der %s hat zuletzt \"%s\" auf \"%s\" geantwortet"},
    {lossstr::IDS_NOTE_WALK_SPENT_BARE, "took %s waiting for %s", "nach %s noch immer auf %s gewartet"},
    {lossstr::IDS_WALK_AWAITED_ANSWER, "the answer the item waits for", "die Antwort, auf die der Prüfpunkt wartet"},
    {lossstr::IDS_LINE_CLOSED, "the serial line of the %s (COM%u, %s) was closed",
     "die serielle Leitung des %s (COM%u, %s) wurde geschlossen"},
    {lossstr::IDS_NOTE_SETTINGS_LEFT,
     "the %s may still hold the settings that \"%s\" changed and must be reset before the next DUT",
     "der %s hat möglicherweise noch die Einstellungen, die \"%s\" geändert hat, und muss vor dem nächsten "
     "Prüfling zurückgesetzt werden"},
    {lossstr::IDS_NOTE_WRITE_FAILED, "writing \"%s\" to the %s failed: %s",
     "das Schreiben von \"%s\" an den %s ist fehlgeschlagen: %s"},
    {lossstr::IDS_SERIAL_WRITE_NOT_TAKEN, "the serial line (COM%u, %s) did not take it within %u s",
     "die serielle Leitung (COM%u, %s) hat ihn nicht innerhalb von %u s angenommen"},
    {runstr::IDS_DEVICE_SILENT_AT_END, "The device did not answer, not even at the end of the test.",
     "Das Gerät hat nicht geantwortet, auch nicht am Testende."},
    {runstr::IDS_RUN_ENDED_DUT_FAILED, "The run was ended and the DUT recorded as failed.",
     "Der Lauf wurde beendet und der Prüfling als fehlerhaft erfasst."},
    {runstr::IDS_RUN_PAUSED_HOW,
     "The run is paused at item %i of %i (\"%s\"), step %i. Pause sends the step again and goes on, Step sends "
     "it again and pauses after it, Stop ends the run without recording the DUT.",
     "Der Lauf ist bei Prüfpunkt %i von %i (\"%s\"), Schritt %i angehalten. Pause sendet den Schritt erneut und "
     "setzt den Lauf fort, Einzelschritt sendet ihn erneut und hält danach an, Stopp beendet den Lauf, ohne den "
     "Prüfling zu erfassen."},
    {runstr::IDS_RUN_PAUSED_BEFORE_CLOSING,
     "The run is paused at item %i of %i (\"%s\"), which has failed, before its closing step %i, which puts the "
     "tester back. Pause goes on with the closing step, Step runs it and pauses after it, Stop ends the run without "
     "recording the DUT.",
     "Der Lauf ist bei Prüfpunkt %i von %i (\"%s\"), der nicht bestanden hat, vor seinem abschließenden Schritt %i "
     "angehalten, der den Tester zurückstellt. Pause setzt den Lauf mit diesem Schritt fort, Einzelschritt führt ihn "
     "aus und hält danach an, Stopp beendet den Lauf, ohne den Prüfling zu erfassen."},
    {runstr::IDS_STOPPED_ON_FAILURE,
     "The run was stopped at its first failed result (\"Stop tests, if one test item fails\").",
     "Der Lauf wurde beim ersten nicht bestandenen Ergebnis angehalten (\"Stopp, wenn ein Testpunkt nicht "
     "bestanden wird\")."},
    {runstr::IDS_RUN_PAUSED_LINE_CLOSED,
     "The run is paused at item %i of %i (\"%s\"), step %i. The line stays closed for the rest of the run: Pause "
     "and Step find it closed again and pause here without sending or judging the step; Stop ends the run without "
     "recording the DUT, and the next run opens the line again.",
     "Der Lauf ist bei Prüfpunkt %i von %i (\"%s\"), Schritt %i angehalten. Die Leitung bleibt für den Rest des "
     "Laufs geschlossen: Pause und Einzelschritt finden sie wieder geschlossen vor und halten hier erneut an, ohne "
     "den Schritt zu senden oder zu bewerten; Stopp beendet den Lauf, ohne den Prüfling zu erfassen, und der "
     "nächste Lauf öffnet die Leitung neu."},

    // ---- GPIB adapter binding ----
    {gpibstr::IDS_GPIB_NOT_AVAILABLE,
     "Unable to load GPIB driver.\nThe GPIB functionality is not available.\nPlease check your system !",
     "GPIB-Treiber kann nicht geladen werden.\nDie GPIB-Funktionen stehen nicht zur Verfügung.\n"
     "Bitte überprüfen Sie Ihr System !"},
    {gpibstr::IDS_GPIB_NO_SICL_DRIVER,
     "Unable to load an Agilent GPIB driver.\nThe program tries to load a National Instruments driver.\n"
     "Please check your system !",
     "Ein Agilent-GPIB-Treiber kann nicht geladen werden.\nDas Programm versucht, einen National-Instruments-"
     "Treiber zu laden.\nBitte überprüfen Sie Ihr System !"},
    {gpibstr::IDS_GPIB_NO_NI_DRIVER, "Unable to load a National Instruments GPIB driver.\nPlease check your system !",
     "Ein National-Instruments-GPIB-Treiber kann nicht geladen werden.\nBitte überprüfen Sie Ihr System !"},

    // ---- sequence and configuration files ----
    {seqstr::IDS_SEQUENCE_INCOMPLETE, "Impossible to load the sequence completly !",
     "Die Sequenz konnte nicht vollständig geladen werden !"},
    {seqstr::IDS_SEQUENCE_STOPPED, "The sequence file %s was loaded only up to record %i: %s.",
     "Die Sequenzdatei %s wurde nur bis Datensatz %i geladen: %s."},
    {seqstr::IDS_RECORDS_LISTED, "The records from there on are listed among the deleted items.",
     "Die Datensätze ab dort stehen unter den gelöschten Testpunkten."},
    {seqstr::IDS_NOTHING_LOADED_FROM_IT, "No sequence was loaded from it.", "Aus ihr wurde keine Sequenz geladen."},
    {seqstr::IDS_REASON_UNKNOWN_ITEM, "unknown item \"%s\"", "unbekannter Testpunkt \"%s\""},
    {seqstr::IDS_REASON_DAMAGED, "damaged record", "beschädigter Datensatz"},
    {seqstr::IDS_DAMAGED_RECORD_ENTRY, "(record %i, damaged)", "(Datensatz %i, beschädigt)"},
    {seqstr::IDS_SEQUENCE_KEPT,
     "The sequence file %s was not written: it holds records that were not loaded.\nChange the sequence or save "
     "it under another name.",
     "Die Sequenzdatei %s wurde nicht geschrieben: sie enthält Datensätze, die nicht geladen wurden.\nÄndern Sie "
     "die Sequenz oder speichern Sie sie unter einem anderen Namen."},
    {seqstr::IDS_MORE_RECORDS_ENTRY, "(%i more records)", "(%i weitere Datensätze)"},
    {seqstr::IDS_SEQUENCE_NOT_LOADED, "The sequence file %s could not be loaded: it holds no test item.",
     "Die Sequenzdatei %s konnte nicht geladen werden: sie enthält keinen Testpunkt."},
    {seqstr::IDS_SEQUENCE_NOT_LOADED_AT, "The sequence file %s could not be loaded: reading stopped at record %i: %s.",
     "Die Sequenzdatei %s konnte nicht geladen werden: das Lesen endete bei Datensatz %i: %s."},
    {seqstr::IDS_NO_SEQUENCE_FILE,
     "The sequence file %s could not be loaded: it is no sequence file, or it is damaged from its first record on.",
     "Die Sequenzdatei %s konnte nicht geladen werden: sie ist keine Sequenzdatei, oder sie ist ab ihrem ersten "
     "Datensatz beschädigt."},
    {seqstr::IDS_SEQUENCE_MISSING, "The sequence file %s does not exist.\nThe sequence loaded before is kept.",
     "Die Sequenzdatei %s existiert nicht.\nDie zuvor geladene Sequenz bleibt erhalten."},
    {seqstr::IDS_SEQUENCE_NOT_OPENED, "The sequence file %s could not be opened.\nThe sequence loaded before is kept.",
     "Die Sequenzdatei %s konnte nicht geöffnet werden.\nDie zuvor geladene Sequenz bleibt erhalten."},
    {seqstr::IDS_SEQUENCE_IS_FOLDER, "%s is a folder, not a sequence file.\nThe sequence loaded before is kept.",
     "%s ist ein Ordner, keine Sequenzdatei.\nDie zuvor geladene Sequenz bleibt erhalten."},
    {seqstr::IDS_CONFIG_IS_FOLDER, "%s is a folder, not a sequence file.\nNo sequence was loaded from it.",
     "%s ist ein Ordner, keine Sequenzdatei.\nAus ihm wurde keine Sequenz geladen."},
    {seqstr::IDS_SEQUENCE_NAME_AMBIGUOUS,
     "There is no sequence file %s, but several files whose names differ from it only in case:%s\nName one of "
     "them exactly, or keep only one of them in the folder.",
     "Es gibt keine Sequenzdatei %s, aber mehrere Dateien, deren Namen sich nur in der Groß- und Kleinschreibung "
     "davon unterscheiden:%s\nGeben Sie den Namen einer von ihnen genau an, oder lassen Sie nur eine von ihnen im "
     "Verzeichnis."},
    {seqstr::IDS_SEQUENCE_KEPT_BEFORE, "The sequence loaded before is kept.",
     "Die zuvor geladene Sequenz bleibt erhalten."},
    {seqstr::IDS_SEQUENCE_STAYS_CHANGED,
     "The sequence was not saved: it stays as it is, marked as changed, and the file it was loaded from is still "
     "the last sequence.",
     "Die Sequenz wurde nicht gespeichert: sie bleibt, wie sie ist, als geändert markiert, und die Datei, aus der "
     "sie geladen wurde, bleibt die letzte Sequenz."},
    {seqstr::IDS_SEQUENCE_STAYS,
     "The sequence was not saved: it stays as it is, and the last sequence is still the one named before.",
     "Die Sequenz wurde nicht gespeichert: sie bleibt, wie sie ist, und die letzte Sequenz bleibt die zuvor "
     "genannte."},
    {seqstr::IDS_SEQUENCE_NOT_WRITTEN, "The sequence file %s could not be written: %s.",
     "Die Sequenzdatei %s konnte nicht geschrieben werden: %s."},
    {pluginstr::IDS_PLUGIN_OTHER_VERSION,
     "The plug-in %s was not loaded: it was built for another version of the program and must be rebuilt.",
     "Das Plug-in %s wurde nicht geladen: es wurde für eine andere Version des Programms gebaut und muss neu "
     "gebaut werden."},
    {pluginstr::IDS_PLUGIN_NOT_OPENED, "The plug-in file %s could not be loaded: %s.",
     "Die Plug-in-Datei %s konnte nicht geladen werden: %s."},
    {pluginstr::IDS_PLUGIN_DANGLING_LINK, "it is a link to a file that is not there (%s)",
     "sie ist ein Verweis auf eine Datei, die es nicht gibt (%s)"},
    {pluginstr::IDS_PLUGIN_OTHER_MACHINE,
     "it is a library for another kind of computer (%s, %i-bit), not for this one (%s, %i-bit); replace it by one "
     "built for this computer",
     "sie ist eine Bibliothek für eine andere Rechnerart (%s, %i Bit), nicht für diese (%s, %i Bit); ersetzen Sie "
     "sie durch eine für diesen Rechner gebaute"},
    {pluginstr::IDS_PLUGIN_FOLDER, "it is a folder, not a library", "sie ist ein Ordner, keine Bibliothek"},
    {seqstr::IDS_AUTOSTART_NOTHING_LOADED,
     "No sequence was loaded from %s, so the run is not started.\nLoad a sequence, then start the run yourself.",
     "Aus %s wurde keine Sequenz geladen, daher wird der Lauf nicht gestartet.\nLaden Sie eine Sequenz, und starten "
     "Sie den Lauf dann selbst."},
    {seqstr::IDS_AUTOSTART_IN_PART,
     "The sequence file %s was loaded only in part, so the run is not started.\nRepair the file, or start the run "
     "yourself.",
     "Die Sequenzdatei %s wurde nur teilweise geladen, daher wird der Lauf nicht gestartet.\nReparieren Sie die "
     "Datei, oder starten Sie den Lauf selbst."},
    {seqstr::IDS_AUTOSTART_PLUGIN_LEFT_OUT,
     "The sequence file %s was loaded only in part: it names an item of a plug-in file that was left out, so the "
     "run is not started.\nRebuild or replace that plug-in file, or start the run yourself.",
     "Die Sequenzdatei %s wurde nur teilweise geladen: sie nennt einen Testpunkt einer Plug-in-Datei, die nicht "
     "geladen wurde, daher wird der Lauf nicht gestartet.\nBauen Sie diese Plug-in-Datei neu oder ersetzen Sie "
     "sie, oder starten Sie den Lauf selbst."},
    {seqstr::IDS_LOAD_SEQUENCE_TITLE, "Load Sequence", "Sequenz laden"},
    {seqstr::IDS_SAVE_SEQUENCE_TITLE, "Save Sequence", "Sequenz speichern"},
    {seqstr::IDS_INSERT_SEQUENCE_TITLE, "Insert Sequence", "Sequenz einfügen"},
    {seqstr::IDS_SAVE_SELECTION_TITLE, "Save Selected Test Items", "Ausgewählte Testpunkte speichern"},
    {seqstr::IDS_CHOOSE_SEQUENCE_TITLE, "Select Sequence", "Sequenz auswählen"},

    // ---- the report document ----
    {docstr::IDS_REPORT_INCOMPLETE, "Impossible to load the measurement report completly !",
     "Der Messbericht konnte nicht vollständig geladen werden !"},
    {docstr::IDS_REPORT_STOPPED_AT,
     "Reading the report file %s stopped at record %i: %s.\nThe records before it were loaded.",
     "Das Lesen der Berichtsdatei %s endete bei Datensatz %i: %s.\nDie Datensätze davor wurden geladen."},
    {docstr::IDS_REPORT_REASON_DAMAGED, "the file is damaged or cut there",
     "die Datei ist dort beschädigt oder abgeschnitten"},
    {docstr::IDS_REPORT_REASON_UNKNOWN_ITEM, "its test item, \"%s\", is given by no plug-in",
     "seinen Testpunkt, \"%s\", gibt kein Plug-in"},
    {docstr::IDS_REPORT_REASON_NO_MEMORY, "there was not enough memory to read it",
     "es war nicht genug Speicher frei, um ihn zu lesen"},
    {docstr::IDS_REPORT_NOT_LOADED,
     "Impossible to load the measurement report %s: it is no report file, or it is damaged from its first record "
     "on.\nNothing was loaded from it.",
     "Der Messbericht %s konnte nicht geladen werden: er ist keine Berichtsdatei, oder er ist ab seinem ersten "
     "Datensatz beschädigt.\nAus ihm wurde nichts geladen."},
    {docstr::IDS_REPORT_FIRST_ITEM_UNKNOWN,
     "Impossible to load the measurement report %s: its first test item, \"%s\", is given by no plug-in.\nNothing "
     "was loaded from it.",
     "Der Messbericht %s konnte nicht geladen werden: seinen ersten Testpunkt, \"%s\", gibt kein Plug-in.\nAus ihm "
     "wurde nichts geladen."},
    {docstr::IDS_REPORT_IS_FOLDER, "%s is a folder, not a report file.", "%s ist ein Ordner, keine Berichtsdatei."},
    {docstr::IDS_REPORT_NOT_OPENED, "Cannot open the report file %s: %s.",
     "Die Berichtsdatei %s kann nicht geöffnet werden: %s."},
    {docstr::IDS_REPORT_NOT_THERE, "it is not there", "sie ist nicht vorhanden"},
    {docstr::IDS_REPORT_NO_ACCESS, "access to it is denied", "der Zugriff auf sie wird verweigert"},
    {docstr::IDS_REPORT_NOT_READ, "Cannot read the report file %s: %s.\nNothing was loaded from it.",
     "Die Berichtsdatei %s kann nicht gelesen werden: %s.\nAus ihr wurde nichts geladen."},
    {docstr::IDS_REPORT_READ_UNKNOWN_ERROR, "an error of its reader", "ein Fehler beim Lesen"},
    {docstr::IDS_REPORT_NOT_SAVED_AS, "Cannot save the report file %s: %s", "Die Berichtsdatei %s kann nicht gespeichert werden: %s"},

    // ---- instrument connections and the bus exchange ----
    {connstr::IDS_GPIB_INIT_MESTOR, "Error while initializing the GPIB device Mestor",
     "Fehler beim Initialisieren des GPIB-Geräts Mestor"},
    {connstr::IDS_GPIB_INIT_AUX1, "Error while initializing the GPIB device Auxiliary 1",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 1"},
    {connstr::IDS_GPIB_INIT_AUX2, "Error while initializing the GPIB device Auxiliary 2",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 2"},
    {connstr::IDS_GPIB_WRITE_MESTOR, "Error while writing to the device Mestor", "Fehler beim Schreiben an das Gerät Mestor"},
    {connstr::IDS_GPIB_WRITE_AUX1, "Error while writing to the device Auxiliary 1",
     "Fehler beim Schreiben an das Gerät Zusatzgerät 1"},
    {connstr::IDS_GPIB_WRITE_AUX2, "Error while writing to the device Auxiliary 2",
     "Fehler beim Schreiben an das Gerät Zusatzgerät 2"},
    {connstr::IDS_GPIB_READ_AUX1, "Error while reading from the GPIB device Auxiliary 1",
     "Fehler beim Lesen vom GPIB-Gerät Zusatzgerät 1"},
    {connstr::IDS_GPIB_READ_MESTOR, "Error while reading from the GPIB device Mestor", "Fehler beim Lesen vom GPIB-Gerät Mestor"},
    {connstr::IDS_GPIB_READ_AUX2, "Error while reading from the GPIB device Auxiliary 2",
     "Fehler beim Lesen vom GPIB-Gerät Zusatzgerät 2"},
    {connstr::IDS_SERIAL_INIT_MESTOR, "Error while initializing the serial interface of device Mestor",
     "Fehler beim Initialisieren der seriellen Schnittstelle des Geräts Mestor"},
    {connstr::IDS_SERIAL_INIT_AUX, "Error while initializing the serial interface of device Auxiliary",
     "Fehler beim Initialisieren der seriellen Schnittstelle des Zusatzgeräts"},
    {connstr::IDS_SERIAL_READ_MESTOR, "Error while reading from the serial interface of device Mestor",
     "Fehler beim Lesen von der seriellen Schnittstelle des Geräts Mestor"},
    {connstr::IDS_SERIAL_READ_AUX, "Error while reading from the serial interface of device Auxiliary",
     "Fehler beim Lesen von der seriellen Schnittstelle des Zusatzgeräts"},
    {connstr::IDS_SERIAL_WRITE_MESTOR, "Error while writing to the serial interface of device Mestor",
     "Fehler beim Schreiben an die serielle Schnittstelle des Geräts Mestor"},
    {connstr::IDS_GPIB_INIT_AUX3 + 0, "Error while initializing the GPIB device Auxiliary 3",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 3"},
    {connstr::IDS_GPIB_INIT_AUX3 + 1, "Error while initializing the GPIB device Auxiliary 4",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 4"},
    {connstr::IDS_GPIB_INIT_AUX3 + 2, "Error while initializing the GPIB device Auxiliary 5",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 5"},
    {connstr::IDS_GPIB_INIT_AUX3 + 3, "Error while initializing the GPIB device Auxiliary 6",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 6"},
    {connstr::IDS_GPIB_INIT_AUX3 + 4, "Error while initializing the GPIB device Auxiliary 7",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 7"},
    {connstr::IDS_GPIB_INIT_AUX3 + 5, "Error while initializing the GPIB device Auxiliary 8",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 8"},
    {connstr::IDS_GPIB_INIT_AUX3 + 6, "Error while initializing the GPIB device Auxiliary 9",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 9"},
    {connstr::IDS_GPIB_INIT_AUX3 + 7, "Error while initializing the GPIB device Auxiliary 10",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 10"},
    {connstr::IDS_BINARY_NEEDS_MODEM_OR_HCI,
     "Please check \"Termination/Protocol\" for the Auxiliary RS232 Port. It must be set to \"HCI\" or \"Modem "
     "like\" for binary data transfer.",
     "Bitte prüfen Sie \"Termination/Protocol\" der seriellen Zusatzschnittstelle. Für binäre Datenübertragung muss "
     "\"HCI\" oder \"Modem like\" eingestellt sein."},
    {connstr::IDS_SERIAL_NOT_ENABLED, "Serial port not enabled (Menu->Configuration)! ",
     "Serielle Schnittstelle nicht aktiviert (Menü->Konfiguration)! "},
    {connstr::IDS_GPIB_DEVICE_FAILED, "%s at GPIB address %s: %s", "%s an GPIB-Adresse %s: %s"},
    {connstr::IDS_AUX_SWITCH_OFF, "A station without this instrument switches the port off under Configuration > %s.",
     "Eine Station ohne dieses Gerät schaltet den Port unter Konfiguration > %s ab."},
    {connstr::IDS_GPIB_AUX_NEEDED_BY,
     "Sequences with items that use '%s' as their generator need this port: without it, those items cannot test "
     "and fail the DUT.",
     "Sequenzen mit Testpunkten, die '%s' als Generator nutzen, brauchen diesen Port: ohne ihn können diese "
     "Testpunkte nicht testen, und der Prüfling gilt als fehlerhaft."},
    {connstr::IDS_AUX_SERIAL_OFF, "The auxiliary serial port (COM%u) is switched off under Configuration > %s.",
     "Der zusätzliche serielle Port (COM%u) ist unter Konfiguration > %s abgeschaltet."},
    {connstr::IDS_AUX_GPIB_OFF, "The auxiliary GPIB port %i (GPIB address %s) is switched off under Configuration > %s.",
     "Der zusätzliche GPIB-Port %i (GPIB-Adresse %s) ist unter Konfiguration > %s abgeschaltet."},
    {connstr::IDS_GPIB_NO_ADAPTER, "no GPIB adapter is loaded", "kein GPIB-Adapter geladen"},
    {connstr::IDS_AUX_DEVICE_UNKNOWN, "The auxiliary device '%s' is unknown !", "Das Zusatzgerät '%s' ist unbekannt !"},
    {connstr::IDS_AUX_DEVICE_DISABLED, "The auxiliary device '%s' is defined, but was not enabled !",
     "Das Zusatzgerät '%s' ist definiert, aber nicht aktiviert !"},
    {connstr::IDS_BINARY_COMMAND_INVALID,
     "The binary command '%s' for the auxiliary serial port is not valid: it must consist of hexadecimal digits "
     "and hold at most 80 bytes.",
     "Der Binärbefehl '%s' für die serielle Zusatzschnittstelle ist ungültig: er darf nur aus Hexadezimalziffern "
     "bestehen und höchstens 80 Bytes umfassen."},
    {connstr::IDS_REPLY_TOO_LONG, "The reply of the device is longer than 65534 bytes; it was not accepted.",
     "Die Antwort des Geräts ist länger als 65534 Bytes; sie wurde nicht übernommen."},

    // ---- the window: status bar, report view, operator windows ----
    {shellstr::IDS_COLUMN_TEST, "Test Name and Condition", "Testnamen und Bedingungen"},
    {shellstr::IDS_COLUMN_LOWER, "Lower Limit", "Untergrenze"},
    {shellstr::IDS_COLUMN_UPPER, "Upper Limit", "Obergrenze"},
    {shellstr::IDS_COLUMN_VALUE, "Measured Value", "Gemessen"},
    {shellstr::IDS_COLUMN_PF, "P/F", "P/F"},
    {shellstr::IDS_REPORT_TITLE, "Measurement Report", "Messbericht"},
    {shellstr::IDS_PAGE_FOOTER, "page %i of %i", "Seite %i von %i"},
    {shellstr::IDS_COLUMN_RESULT, "Result", "Ergebnis"},
    {shellstr::IDS_RESTART_QUESTION,
     "The new language setting will take effect after restart of 'Telvano'.\n\nDo you want to restart now?",
     "Die neue Spracheinstellung wird nach einem Neustart von 'Telvano' wirksam.\n\nJetzt neu starten?"},
    {shellstr::IDS_EXPORT_WRITE_ERROR, "Error while writing the export file !", "Fehler beim Schreiben der Exportdatei !"},
    {shellstr::IDS_PROCEED_UNSAVED, "Proceed without saving the previously changed sequence?",
     "Ohne Speichern der zuvor geänderten Sequenz fortfahren?"},
    {shellstr::IDS_BUTTON_FONT_FACE, "Sans", "Sans"},
    {shellstr::IDS_RUN_IDLE, "IDLE", "BEREIT"},
    {shellstr::IDS_RUN_PROGRESS, "Item %i of %i (Step %i)", "Prüfpunkt %i von %i (Schritt %i)"},
    {shellstr::IDS_RUN_PAUSED, "Item %i of %i (Step %i), paused", "Prüfpunkt %i von %i (Schritt %i), angehalten"},
    {shellstr::IDS_RUN_COUNTS, "%4i passed / %4i failed", "%4i bestanden / %4i nicht bestanden"},
    {shellstr::IDS_YIELD_NONE, "Yield --- % ( --- / --- )", "Ausbeute --- % ( --- / --- )"},
    {shellstr::IDS_YIELD, "Yield %3i%% (%4i/%4i)", "Ausbeute %3i%% (%4i/%4i)"},
    {shellstr::IDS_READY, "Ready", "Bereit"},
    {shellstr::IDS_INACTIVE_SOFTKEY, "Inactive Softkey", "Inaktive Softkey-Taste"},
    {shellstr::IDS_ABOUT_MENU, "&About Telvano...", "&Info über Telvano..."},
    {shellstr::IDS_NOT_AVAILABLE, "This command is not available in this version of Telvano yet.",
     "Dieser Befehl ist in dieser Version von Telvano noch nicht verfügbar."},
    {shellstr::IDS_BUTTON_YES, "&Yes", "&Ja"},
    {shellstr::IDS_BUTTON_NO, "&No", "&Nein"},
    {shellstr::IDS_BUTTON_CANCEL, "&Cancel", "&Abbrechen"},
    {shellstr::IDS_NOT_A_SWITCH, "%s is not a switch of Telvano: %s.\nIt is left out; no run is started.",
     "%s ist kein Schalter von Telvano: %s.\nEr wird übergangen; es wird kein Lauf gestartet."},
    {shellstr::IDS_ONE_REPORT_AT_START,
     "Telvano opens one report at its start, %s; %s is not opened.\nNo run is started.",
     "Telvano öffnet beim Start einen Bericht, %s; %s wird nicht geöffnet.\nEs wird kein Lauf gestartet."},
    {shellstr::IDS_RUN_STOPPED_UNRECORDED, "The run was stopped and the DUT not recorded.",
     "Der Lauf wurde angehalten und der Prüfling nicht erfasst."},
    {shellstr::IDS_KEY_STOPS_AFTER_QUESTION, "The run stops once the question is answered.",
     "Der Lauf wird angehalten, sobald die Frage beantwortet ist."},
    {shellstr::IDS_KEY_PAUSES_AFTER_QUESTION, "The run pauses once the question is answered.",
     "Der Lauf pausiert, sobald die Frage beantwortet ist."},
    {shellstr::IDS_KEY_GOES_ON_AFTER_QUESTION, "The run goes on once the question is answered.",
     "Der Lauf geht weiter, sobald die Frage beantwortet ist."},
    {shellstr::IDS_NO_SEQUENCE_SWITCH,
     "The switch -%s names no sequence file: its name must end in \".SEQ\".\nThe sequence loaded before is kept; no "
     "run is started.",
     "Der Schalter -%s nennt keine Sequenzdatei: ihr Name muss auf \".SEQ\" enden.\nDie zuvor geladene Sequenz bleibt "
     "erhalten; es wird kein Lauf gestartet."},
    {shellstr::IDS_NO_NAME_BEFORE_ENDING,
     "The switch -%s names no sequence file: no name stands before \".SEQ\".\nThe sequence loaded before is kept; "
     "no run is started.",
     "Der Schalter -%s nennt keine Sequenzdatei: vor \".SEQ\" steht kein Name.\nDie zuvor geladene Sequenz bleibt "
     "erhalten; es wird kein Lauf gestartet."},
    {shellstr::IDS_NO_NAME_AFTER_SWITCH,
     "The switch -%s names no sequence file: no name follows it.\nThe sequence loaded before is kept; no run is "
     "started.",
     "Der Schalter -%s nennt keine Sequenzdatei: ihm folgt kein Name.\nDie zuvor geladene Sequenz bleibt erhalten; "
     "es wird kein Lauf gestartet."},
    {shellstr::IDS_SEQUENCE_SWITCH_TOO_LONG,
     pathfield::WithMax<"The switch -%s names a sequence file whose path is longer than Telvano can keep ({max} "
     "characters for its folder and for its name).\nThe sequence loaded before is kept; no run is started.">,
     pathfield::WithMax<"Der Schalter -%s nennt eine Sequenzdatei, deren Pfad länger ist, als Telvano halten kann "
     "({max} Zeichen für ihren Ordner und für ihren Namen).\nDie zuvor geladene Sequenz bleibt erhalten; es wird "
     "kein Lauf gestartet.">},
    {shellstr::IDS_AUTOSAVE_SWITCH_TOO_LONG,
     pathfield::WithMax<"The switch -%s names a folder whose path is longer than Telvano can keep ({max} "
     "characters).\nThe Auto Save Path set before is kept; no run is started.">,
     pathfield::WithMax<"Der Schalter -%s nennt einen Ordner, dessen Pfad länger ist, als Telvano halten kann ({max} "
     "Zeichen).\nDer zuvor eingestellte Pfad für Autospeichern bleibt erhalten; es wird kein Lauf gestartet.">},
    {shellstr::IDS_NO_FOLDER_AFTER_SWITCH,
     "The switch -%s names no folder: no folder follows it.\nThe Auto Save Path set before is kept; no run is "
     "started.",
     "Der Schalter -%s nennt keinen Ordner: ihm folgt kein Ordner.\nDer zuvor eingestellte Pfad für Autospeichern "
     "bleibt erhalten; es wird kein Lauf gestartet."},
    {shellstr::IDS_AUTOSAVE_SWITCH_NO_ROOM,
     pathfield::WithMax<"The switch -%s names a folder whose reports could have paths longer than Telvano can keep "
     "({max} characters), and the report history could not name them. Choose a folder with a shorter path.\nThe "
     "Auto Save Path set before is kept; no run is started.">,
     pathfield::WithMax<"Der Schalter -%s nennt einen Ordner, dessen Berichte Pfade haben könnten, die länger sind, "
     "als Telvano halten kann ({max} Zeichen), und die Berichtshistorie könnte sie nicht nennen. Wählen Sie einen "
     "Ordner mit kürzerem Pfad.\nDer zuvor eingestellte Pfad für Autospeichern bleibt erhalten; es wird kein Lauf "
     "gestartet.">},
    {shellstr::IDS_SEQUENCE_SWITCH_REPEATED,
     "The switches %s each name a sequence; Telvano loads one at its start.\nNone of them is taken: the sequence "
     "loaded before is kept; no run is started.",
     "Die Schalter %s nennen je eine Sequenz; Telvano lädt beim Start eine.\nKeiner wird übernommen: die zuvor "
     "geladene Sequenz bleibt erhalten; es wird kein Lauf gestartet."},
    {shellstr::IDS_AUTOSAVE_SWITCH_REPEATED,
     "The switches %s each name the folder for automatic report saves; Telvano takes one.\nNone of them is taken: "
     "the Auto Save Path set before is kept; no run is started.",
     "Die Schalter %s nennen je einen Ordner für das automatische Speichern der Berichte; Telvano übernimmt einen."
     "\nKeiner wird übernommen: der zuvor eingestellte Pfad für Autospeichern bleibt erhalten; es wird kein Lauf "
     "gestartet."},
    {shellstr::IDS_LAST_SEQUENCE_NOT_KEPT,
     pathfield::WithMax<"The folder of the sequence file %s has a longer path than Telvano can keep ({max} "
     "characters), so the next start does not load this file. Keep the sequence in a folder with a shorter path.">,
     pathfield::WithMax<"Der Ordner der Sequenzdatei %s hat einen längeren Pfad, als Telvano halten kann ({max} "
     "Zeichen), daher lädt der nächste Start diese Datei nicht. Legen Sie die Sequenz in einem Ordner mit kürzerem "
     "Pfad ab.">},
    {shellstr::IDS_SEQUENCE_CHANGED_MARK, "%s (changed)", "%s (geändert)"},
    {shellstr::IDS_PREVIEW_PAGE_OF, "Page %d of %d", "Seite %d von %d"},
    {shellstr::IDS_PREVIEW_PAGE, "Page %d", "Seite %d"},
    {platform::IDS_REPLACE_FILE, "The file %s already exists.\nDo you want to replace it?",
     "Die Datei %s ist bereits vorhanden.\nSoll sie ersetzt werden?"},
    {shellstr::IDS_STARTUP_FOLDER_TOO_LONG,
     pathfield::WithMax<"The start-up folder %s has a longer path than Telvano can keep ({max} characters). Start "
     "Telvano in a folder with a shorter path.">,
     pathfield::WithMax<"Der Startordner %s hat einen längeren Pfad, als Telvano halten kann ({max} Zeichen). "
     "Starten Sie Telvano in einem Ordner mit kürzerem Pfad.">},
    // ---- port dialogs: the bus search and the auxiliary GPIB ports ----
    {portstr::IDS_IEEE488_INIT_ERROR, "Error while initializing the IEEE488 interface !",
     "Fehler beim Initialisieren der IEEE488 Schnittstelle !"},
    {portstr::IDS_WARNING, "Warning", "Warnung"},
    {portstr::IDS_DEVICE_NOT_CONNECTED, "Expected IEEE 488 device not connected !",
     "Das erwartete IEEE 488 Gerät ist nicht mit dem Controller verbunden !"},
    {portstr::IDS_PLEASE_WAIT, "Please wait ...", "Bitte warten ..."},
    {portstr::IDS_CONFIGURATION_CHANGED,
     "The system configuration has to be changed !\nPlease close the \"Configure Remote Port\" dialog and call it again.",
     "Die Systemkonfiguration muß geändert werden !\nBitte verlassen Sie den Dialog \"Konfiguration "
     "Fernsteuerschnittstelle\" und rufen sie ihn erneut auf !"},
    {portstr::IDS_AUX_GPIB_CAPTION, "Auxiliary GPIB Port %i", "GPIB Hilfsschnittstelle %i"},
    {portstr::IDS_NO_GPIB_ADAPTER,
     "No GPIB driver is loaded: the bus cannot be searched.\nChoose the controller card, close the dialog with OK "
     "and open it again.",
     "Es ist kein GPIB Treiber geladen: der Bus kann nicht durchsucht werden.\nWählen Sie die Controllerkarte, "
     "schließen Sie den Dialog mit OK und rufen Sie ihn erneut auf."},
    // ---- exports, end-of-run output, report history, view options, chart copy ----
    {outputstr::IDS_FILTER_REPORT, "Measurement Report Files (*.mrp)||", "Messberichte (*.mrp)||"},
    {outputstr::IDS_FILTER_XML_EXPORT, "Export XML Files (*.xml)||", "Export XML Datei (*.xml)||"},
    {outputstr::IDS_FILTER_BITMAP, "Bitmap Files (*.bmp)||", "Bitmap-Dateien (*.bmp)||"},
    {outputstr::IDS_FILTER_TEXT, "Export Text Files (*.%s)||", "Export Textdatei (*.%s)||"},
    {outputstr::IDS_FILTER_XML, "Export XML Files (*.xml)||", "Export XML Datei (*.xml)||"},
    {outputstr::IDS_FILTER_HTML, "Export HTML Files (*.html)||", "Export HTML Datei (*.html)||"},
    {webportstr::IDS_COLUMN_UNIT, "Unit", "Einheit"},
    {webportstr::IDS_FILTER_HTM, "Export HTML Files (*.htm)||", "Export HTML Datei (*.htm)||"},
    {sheetportstr::IDS_FILTER_XLSX, "Export Spreadsheet Files (*.xlsx)||", "Export Tabellendatei (*.xlsx)||"},
    {proseportstr::IDS_FILTER_DOCX, "Export Document Files (*.docx)||", "Export Textdokument (*.docx)||"},
    {outputstr::IDS_CLIPBOARD_OPEN, "Cannot open the clipboard !", "Die Zwischenablage kann nicht geöffnet werden !"},
    {outputstr::IDS_CLIPBOARD_EMPTY, "Cannot empty the clipboard !", "Die Zwischenablage kann nicht geleert werden !"},
    {outputstr::IDS_CLIPBOARD_SET, "Unable to set clipboard data !",
     "Die Daten können nicht in die Zwischenablage gelegt werden !"},
    {outputstr::IDS_FILTER_MENU, "Filter", "Filter"},
    {outputstr::IDS_HISTORY_PASSED, "Report No.%i Tests passed", "Bericht Nr.%i Tests bestanden"},
    {outputstr::IDS_HISTORY_FAILED, "Report No.%i Tests failed", "Bericht Nr.%i Tests nicht bestanden"},
    {outputstr::IDS_HISTORY_EMPTY, "Report No.%i", "Bericht Nr.%i"},
    {outputstr::IDS_HISTORY_FILE_GONE,
     "The report file %s is not there: it was moved or deleted, or never written.\nThe report shown stays.",
     "Die Berichtsdatei %s ist nicht vorhanden: sie wurde verschoben oder gelöscht, oder nie geschrieben.\nDer "
     "angezeigte Bericht bleibt."},
    {outputstr::IDS_HISTORY_NO_FILE,
     "This report of the history has no file: it was not saved.\nThe report shown stays.",
     "Dieser Bericht der Historie hat keine Datei: er wurde nicht gespeichert.\nDer angezeigte Bericht bleibt."},
    {outputstr::IDS_EXPORT_SKIPPED, "The report was not exported to\n%s\nbecause it has not been shown yet.",
     "Der Bericht wurde nicht exportiert nach\n%s\nweil er noch nicht angezeigt wurde."},
    {outputstr::IDS_REPORT_PATH_TOO_LONG,
     pathfield::WithMax<"The report's path is longer than Telvano can keep ({max} characters), so the report history "
     "could not name it:\n%s\nThe report is not saved.">,
     pathfield::WithMax<"Der Pfad des Berichts ist länger, als Telvano halten kann ({max} Zeichen), daher könnte die "
     "Berichtshistorie ihn nicht nennen:\n%s\nDer Bericht wird nicht gespeichert.">},
    {outputstr::IDS_NAME_OUTSIDE,
     "The generated report name lies outside the autosave folder:\n%s\nThe report is not saved. Please check the "
     "file name prefixes.",
     "Der erzeugte Berichtsname liegt außerhalb des Autosave-Verzeichnisses:\n%s\nDer Bericht wird nicht "
     "gespeichert. Bitte prüfen Sie die Dateinamen-Präfixe."},
    {outputstr::IDS_BITMAP_WRITE_ERROR, "The picture file could not be written:\n%s",
     "Die Bilddatei konnte nicht geschrieben werden:\n%s"},
    {outputstr::IDS_TITLE_EXPORT_TEXT, "Export Text File", "Textdatei exportieren"},
    {outputstr::IDS_TITLE_EXPORT_XML, "Export XML File", "XML-Datei exportieren"},
    {outputstr::IDS_TITLE_EXPORT_HTML, "Export HTML File", "HTML-Datei exportieren"},
    {outputstr::IDS_TITLE_SAVE_REPORT, "Save Report", "Bericht speichern"},
    {outputstr::IDS_TITLE_SAVE_CHART, "Save Chart as Picture", "Diagramm als Bild speichern"},
    {outputstr::IDS_TITLE_HEADER_PICTURE, "Choose the Report Header Picture", "Bild für den Berichtskopf wählen"},
    {sheetportstr::IDS_SAVE_TITLE, "Export Spreadsheet", "Tabelle exportieren"},
    {proseportstr::IDS_SAVE_TITLE, "Export Document", "Dokument exportieren"},
    {outputstr::IDS_EXPORT_NOT_WRITTEN, "The export file %s could not be written",
     "Die Exportdatei %s konnte nicht geschrieben werden"},
    {outputstr::IDS_REPORT_NOT_SAVED, "The report file %s could not be saved",
     "Die Berichtsdatei %s konnte nicht gespeichert werden"},
    {outputstr::IDS_REPORT_KEPT,
     "The report stays open in Telvano. Save it with File > Save Report As... before you start the next run or "
     "close Telvano.",
     "Der Bericht bleibt in Telvano geöffnet. Speichern Sie ihn mit Datei > Bericht speichern unter..., bevor Sie "
     "den nächsten Lauf starten oder Telvano schließen."},
    {outputstr::IDS_REPORT_SAVED_BESIDE, "The report itself was saved as %s.",
     "Der Bericht selbst wurde als %s gespeichert."},
    {outputstr::IDS_REPORT_UNWRITTEN,
     "The report of the last run has not been saved.\nTo keep it, answer No and save it with File > Save Report "
     "As...",
     "Der Bericht des letzten Laufs wurde nicht gespeichert.\nUm ihn zu behalten, antworten Sie mit Nein und "
     "speichern Sie ihn mit Datei > Bericht speichern unter..."},
    {outputstr::IDS_DROP_FOR_RUN, "Start the next run without saving it?",
     "Den nächsten Lauf starten, ohne ihn zu speichern?"},
    {outputstr::IDS_DROP_FOR_NEW_REPORT, "Begin a new report without saving it?",
     "Einen neuen Bericht beginnen, ohne ihn zu speichern?"},
    {outputstr::IDS_DROP_FOR_OTHER_REPORT, "Open another report without saving it?",
     "Einen anderen Bericht öffnen, ohne ihn zu speichern?"},
    {outputstr::IDS_DROP_FOR_CLOSE, "Close Telvano without saving it?", "Telvano schließen, ohne ihn zu speichern?"},

    // ---- run control: the names a code or a short-list entry gives ----
    {runctlstr::IDS_NOT_A_SEQUENCE_NAME,
     "\"%s\" cannot be used as a sequence name.\nA sequence name is a plain file name: no \"/\", \"\\\", \"..\" and no control characters.",
     "\"%s\" kann nicht als Sequenzname verwendet werden.\nEin Sequenzname ist ein einfacher Dateiname: kein \"/\", \"\\\", \"..\" und keine Steuerzeichen."},
    {runctlstr::IDS_NOT_A_SEQUENCE_KEY,
     "\"%s\" cannot be used as a list entry.\nA list entry is a plain name: no \"/\", \"\\\", \"..\", \"=\", \"[\", \"]\", \";\" and no control characters.",
     "\"%s\" kann nicht als Listeneintrag verwendet werden.\nEin Listeneintrag ist ein einfacher Name: kein \"/\", \"\\\", \"..\", \"=\", \"[\", \"]\", \";\" und keine Steuerzeichen."},
    {runctlstr::IDS_PROMPT_START, "Start a new measurement\nStart (Ctrl+F1)", "Eine neue Messung starten\nStart (Strg+F1)"},
    {runctlstr::IDS_PROMPT_STOP, "Stop the current measurement\nStop (Ctrl+F2)",
     "Die laufende Messung anhalten\nStopp (Strg+F2)"},
    {runctlstr::IDS_PROMPT_PAUSE, "Stop the current measurement temporarily and restart it\nPause (Ctrl+F3)",
     "Die laufende Messung unterbrechen und fortsetzen\nPause (Strg+F3)"},
    {runctlstr::IDS_PROMPT_STEP, "Step over a single test point\nStep (Ctrl+F4)",
     "Einen einzelnen Testpunkt ausführen\nEinzelschritt (Strg+F4)"},
    {runctlstr::IDS_NO_SEQUENCE_NAME, "No sequence is given for \"%s\" !", "Für \"%s\" ist keine Sequenz angegeben !"},
    {runctlstr::IDS_SEQUENCE_INI_WRITE_ERROR, "The sequence could not be written to Sequence.ini !",
     "Die Sequenz konnte nicht in Sequence.ini eingetragen werden !"},

    // ---- the commands' status-bar prompts and, after the line break, the
    // tool tips of their toolbar buttons (the run commands' are above) ----
    {ID_FILE_NEW, "Start a new, empty report\nNew Report", "Einen neuen, leeren Bericht beginnen\nNeuer Bericht"},
    {ID_FILE_OPEN, "Open a saved report\nOpen Report (Ctrl+O)", "Einen gespeicherten Bericht öffnen\nBericht öffnen (Strg+O)"},
    {ID_FILE_SAVE, "Save the report shown\nSave Report (Ctrl+S)", "Den angezeigten Bericht speichern\nBericht speichern (Strg+S)"},
    {ID_FILE_SAVE_AS, "Save the report shown under a new name\nSave Report As",
     "Den angezeigten Bericht unter neuem Namen speichern\nBericht speichern unter"},
    {ID_SEQUENCE_LOAD, "Load a sequence from a file\nLoad Sequence", "Eine Sequenz aus einer Datei laden\nSequenz laden"},
    {ID_SEQUENCE_SAVE, "Save the loaded sequence into a file\nSave Sequence",
     "Die geladene Sequenz in eine Datei speichern\nSequenz speichern"},
    {ID_EXPORT_TEXT, "Export the report into a text file\nTo Text File", "Den Bericht in eine Textdatei exportieren\nIn Textdatei"},
    {ID_EXPORT_EXCEL, "Export the report into a spreadsheet file\nTo Excel",
     "Den Bericht in eine Tabellendatei exportieren\nNach Excel"},
    {ID_EXPORT_WORD, "Export the report into a document file\nTo Winword",
     "Den Bericht in eine Dokumentdatei exportieren\nNach Winword"},
    {ID_EXPORT_HTML, "Export the report into an HTML file\nTo HTML", "Den Bericht in eine HTML-Datei exportieren\nNach HTML"},
    {ID_EXPORT_XML, "Export the report into an XML file\nTo XML", "Den Bericht in eine XML-Datei exportieren\nNach XML"},
    {ID_CONFIG_TEXT_EXPORT, "Set the layout of the text file export\nConfigure Text File Export",
     "Das Format des Textdatei-Exports einstellen\nTextdatei-Export konfigurieren"},
    {ID_FILE_PRINT, "Print the report\nPrint (Ctrl+P)", "Den Bericht drucken\nDrucken (Strg+P)"},
    {ID_FILE_PRINT_PREVIEW, "Show the report's pages as they will be printed\nPrint Preview",
     "Die Seiten des Berichts so zeigen, wie sie gedruckt werden\nSeitenansicht"},
    {ID_FILE_PRINT_SETUP, "Choose the printer and the page\nPrint Setup",
     "Drucker und Seite wählen\nDruckereinrichtung"},
    {ID_APP_EXIT, "Quit Telvano; the settings are saved\nExit",
     "Telvano beenden; die Einstellungen werden gespeichert\nBeenden"},
    {ID_RESET_YIELD, "Set the yield counters back to zero\nReset Yield", "Die Ausbeutezähler auf null setzen\nAusbeute zurücksetzen"},
    {ID_SHOW_YIELD, "Show or hide the yield in the status bar\nShow Yield",
     "Die Ausbeute in der Statusleiste zeigen oder verbergen\nAusbeute anzeigen"},
    {ID_CONFIG_REMOTE, "Set how the radio tester is reached: GPIB or a serial port\nRemote Port",
     "Einstellen, wie der Funktester erreicht wird: GPIB oder serielle Schnittstelle\nFernsteuerport"},
    {ID_CONFIG_AUX_GPIB1, "Set up the auxiliary GPIB instrument 1\nAuxiliary GPIB Port 1",
     "Das zusätzliche GPIB-Gerät 1 einrichten\nZusätzlicher GPIB-Port 1"},
    {ID_CONFIG_AUX_GPIB2, "Set up the auxiliary GPIB instrument 2\nAuxiliary GPIB Port 2",
     "Das zusätzliche GPIB-Gerät 2 einrichten\nZusätzlicher GPIB-Port 2"},
    {ID_CONFIG_AUX_GPIB3, "Set up the auxiliary GPIB instrument 3\nAuxiliary GPIB Port 3",
     "Das zusätzliche GPIB-Gerät 3 einrichten\nZusätzlicher GPIB-Port 3"},
    {ID_CONFIG_AUX_GPIB3 + 1, "Set up the auxiliary GPIB instrument 4\nAuxiliary GPIB Port 4",
     "Das zusätzliche GPIB-Gerät 4 einrichten\nZusätzlicher GPIB-Port 4"},
    {ID_CONFIG_AUX_GPIB3 + 2, "Set up the auxiliary GPIB instrument 5\nAuxiliary GPIB Port 5",
     "Das zusätzliche GPIB-Gerät 5 einrichten\nZusätzlicher GPIB-Port 5"},
    {ID_CONFIG_AUX_GPIB3 + 3, "Set up the auxiliary GPIB instrument 6\nAuxiliary GPIB Port 6",
     "Das zusätzliche GPIB-Gerät 6 einrichten\nZusätzlicher GPIB-Port 6"},
    {ID_CONFIG_AUX_GPIB3 + 4, "Set up the auxiliary GPIB instrument 7\nAuxiliary GPIB Port 7",
     "Das zusätzliche GPIB-Gerät 7 einrichten\nZusätzlicher GPIB-Port 7"},
    {ID_CONFIG_AUX_GPIB3 + 5, "Set up the auxiliary GPIB instrument 8\nAuxiliary GPIB Port 8",
     "Das zusätzliche GPIB-Gerät 8 einrichten\nZusätzlicher GPIB-Port 8"},
    {ID_CONFIG_AUX_GPIB3 + 6, "Set up the auxiliary GPIB instrument 9\nAuxiliary GPIB Port 9",
     "Das zusätzliche GPIB-Gerät 9 einrichten\nZusätzlicher GPIB-Port 9"},
    {ID_CONFIG_AUX_GPIB3 + 7, "Set up the auxiliary GPIB instrument 10\nAuxiliary GPIB Port 10",
     "Das zusätzliche GPIB-Gerät 10 einrichten\nZusätzlicher GPIB-Port 10"},
    {ID_CONFIG_AUX_RS232, "Set up the auxiliary serial instrument\nAuxiliary RS232 Port",
     "Das zusätzliche serielle Gerät einrichten\nZusätzlicher RS232-Port"},
    {ID_CONFIG_LE_DEVICE, "Set up the Bluetooth low energy device\nBT Low Energy device",
     "Das Bluetooth-Low-Energy-Gerät einrichten\nBT-Low-Energy-Gerät"},
    {ID_CONFIG_REPORT, "Set what the measurement report holds and where it is saved\nMeasurement Report",
     "Einstellen, was das Messprotokoll enthält und wo es gespeichert wird\nMessprotokoll"},
    {ID_CONFIG_DIRECTORIES, "Set the folders of sequences and path-loss tables\nDirectories",
     "Die Ordner der Sequenzen und Dämpfungstabellen einstellen\nVerzeichnisse"},
    {ID_CONFIG_PF_INDICATION, "Set how passed and failed devices are shown\nP/F Indication",
     "Einstellen, wie bestandene und nicht bestandene Geräte angezeigt werden\nB/N-Anzeige"},
    {ID_CONFIG_SOFTKEY, "Choose the softkey's function and captions\nSoftkey",
     "Funktion und Beschriftung der Softkey-Taste wählen\nSoftkey"},
    {ID_CONFIG_BARCODE, "Set what a scanned barcode chooses\nBarcode Reader Setting",
     "Einstellen, was ein gelesener Barcode auswählt\nBarcodeleser-Einstellung"},
    {ID_CONFIG_SEQUENCE_LIST, "Set the toolbar's sequence list and its shortcuts\nSequence Listbox / Shortcuts",
     "Die Sequenzliste der Symbolleiste und ihre Kurzwahl einstellen\nSequenzliste / Kurzwahl"},
    {ID_CONFIG_PASSWORD, "Protect the settings with a password\nPassword Setting",
     "Die Einstellungen mit einem Passwort schützen\nPasswort-Einstellung"},
    {ID_CONFIG_WINDOW_STYLE, "Choose the look of the menus\nWindows Style", "Das Aussehen der Menüs wählen\nFensterstil"},
    {ID_CONFIG_TESTS, "Compose the sequence of test items\nConfigure Tests (Ctrl+F5)",
     "Die Sequenz der Testpunkte zusammenstellen\nTests konfigurieren"},
    {ID_OPTION_LOCAL_LOCKOUT, "Lock the GPIB instruments' front panels during a run\nSend Local Lockout",
     "Die Bedienfelder der GPIB-Geräte während eines Laufs sperren\nLocal Lockout senden"},
    {ID_OPTION_WAIT_BARCODE, "Each run starts with a scanned barcode\nSequencer waits for Barcode Input",
     "Jeder Lauf beginnt mit einem gelesenen Barcode\nSequenzer wartet auf Barcode-Eingabe"},
    {ID_OPTION_WAIT_USER, "Each run starts with a sequence chosen by the operator\nSequencer waits for User Input",
     "Jeder Lauf beginnt mit einer vom Bediener gewählten Sequenz\nSequenzer wartet auf Benutzereingabe"},
    {ID_OPTION_XML_FILES, "Save the configuration and the reports as XML files\nSave as XML File",
     "Konfiguration und Berichte als XML-Dateien speichern\nAls XML-Datei speichern"},
    {ID_DEMO_MODE, "Run without instruments, listing the commands instead\nDemo Mode (Ctrl+F8)",
     "Ohne Geräte laufen und die Befehle stattdessen auflisten\nDemo-Modus"},
    {ID_ACTION_SOFTKEY, "Carry out the softkey's function\nAction Softkey",
     "Die Funktion der Softkey-Taste ausführen\nSoftkey-Aktion"},
    {ID_SHOW_HISTORY_TOOLBAR, "Show or hide the toolbar of the last reports\nShow Test Report Toolbar",
     "Die Symbolleiste der letzten Berichte zeigen oder verbergen\nBerichtsverlauf-Symbolleiste anzeigen"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToolbar", "Die Symbolleiste zeigen oder verbergen\nSymbolleiste"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nStatus Bar", "Die Statusleiste zeigen oder verbergen\nStatusleiste"},
    {ID_ZOOM_200, "Show the report at 200 %\nZoom 200 %", "Den Bericht mit 200 % zeigen\nZoom 200 %"},
    {ID_ZOOM_150, "Show the report at 150 %\nZoom 150 %", "Den Bericht mit 150 % zeigen\nZoom 150 %"},
    {ID_ZOOM_133, "Show the report at 133 %\nZoom 133 %", "Den Bericht mit 133 % zeigen\nZoom 133 %"},
    {ID_ZOOM_NORMAL, "Show the report at 100 %\nZoom 100 %", "Den Bericht mit 100 % zeigen\nZoom 100 %"},
    {ID_ZOOM_75, "Show the report at 75 %\nZoom 75 %", "Den Bericht mit 75 % zeigen\nZoom 75 %"},
    {ID_ZOOM_66, "Show the report at 66 %\nZoom 66 %", "Den Bericht mit 66 % zeigen\nZoom 66 %"},
    {ID_ZOOM_50, "Show the report at 50 %\nZoom 50 %", "Den Bericht mit 50 % zeigen\nZoom 50 %"},
    {ID_ZOOM_IN, "Show the report larger\nZoom In", "Den Bericht größer zeigen\nVergrößern"},
    {ID_ZOOM_OUT, "Show the report smaller\nZoom Out", "Den Bericht kleiner zeigen\nVerkleinern"},
    {ID_VIEW_ONLY_FAILED, "Show only the failed test items\nOnly Failed Tests",
     "Nur die nicht bestandenen Testpunkte zeigen\nNur fehlgeschlagene Tests"},
    {ID_VIEW_ONLY_SUMMARY, "Show only the report's summary\nOnly Summary",
     "Nur die Zusammenfassung des Berichts zeigen\nNur Zusammenfassung"},
    {ID_VIEW_NO_ANNEX, "Show the report without its charts\nWithout Annex",
     "Den Bericht ohne seine Diagramme zeigen\nOhne Anhang"},
    {ID_VIEW_COMPRESSED, "Show the report in fewer lines\nCompressed View",
     "Den Bericht in weniger Zeilen zeigen\nKompakte Ansicht"},
    {ID_VIEW_ONLY_PF, "Show only the pass or fail marks\nOnly P/F Indication",
     "Nur die Bestanden-/Nicht-bestanden-Marken zeigen\nNur B/N-Anzeige"},
    {ID_VIEW_NO_LIMITS, "Show the report without its limits\nWithout Limitvalues",
     "Den Bericht ohne seine Grenzwerte zeigen\nOhne Grenzwerte"},
    {ID_VIEW_REDUCED_SPACING, "Show the report's lines closer together\nReduced Line Spacing",
     "Die Zeilen des Berichts enger zeigen\nVerringerter Zeilenabstand"},
    {ID_VIEW_HEADER_FIRST_PAGE, "Print the report's header on its first page only\nHeader on the first page only",
     "Die Kopfzeile des Berichts nur auf die erste Seite drucken\nKopfzeile nur auf der ersten Seite"},
    {ID_VIEW_FILTER, "Choose which results the report shows\nFilter", "Wählen, welche Ergebnisse der Bericht zeigt\nFilter"},
    {ID_HELP, "Open the help\nTelvano Help (F1)", "Die Hilfe öffnen\nTelvano-Hilfe (F1)"},
    {ID_INSTALLED_TESTITEMS, "List the installed test items with their versions\nInstalled TestItems",
     "Die installierten Testpunkte mit ihren Versionen auflisten\nInstallierte Testpunkte"},
    {ID_APP_ABOUT, "Show the versions of the program and its parts\nAbout",
     "Die Versionen des Programms und seiner Teile zeigen\nInfo"},
    {shellstr::IDS_HISTORY_PROMPT, "Show report No. %i of the last reports\nReport No. %i",
     "Bericht Nr. %i der letzten Berichte zeigen\nBericht Nr. %i"},

    // ---- the short-list settings: Shortcut.ini written from the dialog ----
    {shortliststr::IDS_SHORTCUT_WRITE_ERROR, "The entry could not be written to\n%s !",
     "Der Eintrag konnte nicht geschrieben werden in\n%s !"},
    {shortliststr::IDS_SHORTCUT_DELETE_ERROR, "The entry could not be deleted, the file is unchanged:\n%s\n%s",
     "Der Eintrag konnte nicht gelöscht werden, die Datei ist unverändert:\n%s\n%s"},
    {shortliststr::IDS_SEQUENCE_NOT_IN_FOLDER,
     "%s cannot be chosen: an entry names a sequence file (.SEQ) of the sequence folder\n%s",
     "%s kann nicht gewählt werden: ein Eintrag nennt eine Sequenzdatei (.SEQ) des Sequenzordners\n%s"},
};

// Derived from the array itself, so a row added or removed above changes the count with no second
// place to edit. It counts rows, not distinct ids: an id entered twice counts as two. The division
// works only where kAppStrings is visible as an array with its full size, which is why it stands
// below the table; on a pointer, sizeof would give the pointer's size instead. Both constants are
// const at namespace scope and so stay local to this source unless an extern declaration comes
// before them.
const size_t kAppStringCount = sizeof(kAppStrings) / sizeof(kAppStrings[0]);

// Receives the array by name and not kAppStringCount, so the two uses of the table do not depend
// on each other. It has to follow the table's definition and stay inside appres, where the
// unqualified name kAppStrings is found. A row whose percent sign is meant literally needs care by
// its use: IDS_YIELD is a format and doubles it, so "Yield %3i%% (%4i/%4i)" with 95, 19 and 20
// shows "Yield  95% (  19/  20)", while IDS_YIELD_NONE and the zoom prompts hold a single sign and
// suit display as they stand, not printf-style formatting.
TV_STRING_TABLE(kAppStrings);

}  // namespace appres
