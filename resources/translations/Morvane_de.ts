<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AROGUI::AddClimateDataDialog</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateDataDialog.ui" line="+14"/>
        <source>Add climate data</source>
        <translation>Klimadaten hinzufügen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No address of a climate catalogue is set: stations cannot be downloaded. Climate files can be added in the tab &apos;File&apos;.</source>
        <translation>Es ist keine Adresse eines Klimadatenkatalogs eingestellt: Stationen können nicht heruntergeladen werden. Klimadateien lassen sich im Reiter &apos;Datei&apos; hinzufügen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Annual mean temperature</source>
        <translation>Jahresmitteltemperatur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Annual rain sum</source>
        <translation>Jahresniederschlag</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add to local database</source>
        <translation>Zur lokalen Datenbank hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateDataDialog.cpp" line="+183"/>
        <location line="+19"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+27"/>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+42"/>
        <location line="+6"/>
        <location line="+12"/>
        <location line="+15"/>
        <location line="+17"/>
        <source>Climate data import</source>
        <translation>Klimadatenimport</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>No response from remote server. Cannot read climate data.</source>
        <translation>Keine Antwort vom Server. Die Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote access error</source>
        <translation>Fehler beim Serverzugriff</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Cannot read climate data.</source>
        <translation>Die Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Climate file already exist. Climate not added.</source>
        <translation>Die Klimadatei existiert bereits. Das Klima wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Climate added to user database.</source>
        <translation>Das Klima wurde zur Benutzerdatenbank hinzugefügt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+22"/>
        <location line="+5"/>
        <location line="+16"/>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>The climate file &apos;%1&apos; already exists in the user climate database. Replace it?</source>
        <translation>Die Klimadatei &apos;%1&apos; existiert bereits in der Benutzer-Klimadatenbank. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+15"/>
        <source>Cannot write climate data to user database</source>
        <translation>Die Klimadaten können nicht in die Benutzerdatenbank geschrieben werden.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Write success</source>
        <translation>Erfolgreich geschrieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Climate data written to user database</source>
        <translation>Die Klimadaten wurden in die Benutzerdatenbank geschrieben.</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>The climate data file &apos;%1&apos; could not be written: %2.</source>
        <translation>Die Klimadatei &apos;%1&apos; konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder &apos;%1&apos; could not be created: %2.</source>
        <translation>Der Ordner &apos;%1&apos; konnte nicht erstellt werden: %2.</translation>
    </message>
</context>
<context>
    <name>AROGUI::AddClimateFileWidget</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateFileWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current user climate</source>
        <translation>Aktuelles Benutzerklima</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name and category</source>
        <translation>Name und Kategorie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name and categories</source>
        <translation>Name und Kategorien</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The categories will be used as directories. Maximum 4 categories are possible. Empty categories will not be used.</source>
        <translation>Die Kategorien werden als Verzeichnisse verwendet. Höchstens 4 Kategorien sind möglich. Leere Kategorien werden nicht verwendet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Climate file</source>
        <translation>Klimadatei</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateFileWidget.cpp" line="+40"/>
        <source>Climate files (*.kvb *.wac *.epw *.dat);; All files (*.*)</source>
        <translation>Klimadateien (*.kvb *.wac *.epw *.dat);; Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>No user climate database directory is set.</source>
        <translation>Es ist kein Verzeichnis für die Benutzer-Klimadatenbank eingestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names and categories must not be &apos;.&apos; or &apos;..&apos; and must not contain &apos;/&apos; or &apos;\&apos;.</source>
        <translation>Namen und Kategorien dürfen nicht &apos;.&apos; oder &apos;..&apos; sein und dürfen weder &apos;/&apos; noch &apos;\&apos; enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid name &apos;%1&apos;.</source>
        <translation>Ungültiger Name &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid category &apos;%1&apos;.</source>
        <translation>Ungültige Kategorie &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateDataTableModel</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateDataTableModel.cpp" line="+41"/>
        <location line="+34"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RelativeHumidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DirectRadiationNormal [W/m2]</source>
        <translation>Direktstrahlung normal [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DiffuseRadiationHorizontal [W/m2]</source>
        <translation>Diffusstrahlung horizontal [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WindDirection [Deg]</source>
        <translation>Windrichtung [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WindVelocity [m/s]</source>
        <translation>Windgeschwindigkeit [m/s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LongWaveCounterRadiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AirPressure [Pa]</source>
        <translation>Luftdruck [Pa]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain [l/m2h]</source>
        <translation>Niederschlag [l/m2h]</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>Invalid value found in row #%1</source>
        <translation>Ungültiger Wert in Zeile #%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value is missing in row #%1</source>
        <translation>In Zeile #%1 fehlt ein Wert</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateLocationWidget</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateLocationWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select location from standard or from user climate database.</source>
        <translation>Wählen Sie den Standort aus der Standard- oder der Benutzer-Klimadatenbank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select climate data and location</source>
        <translation>Klimadaten und Standort wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No climate data</source>
        <translation>Keine Klimadaten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Copy to...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Climate data report</source>
        <translation>Klimadatenbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Climate Information Website</source>
        <translation>Webseite mit Klimainformationen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Climate database</source>
        <translation>Klimadatenbank</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Climate data file</source>
        <translation>Klimadatendatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data file path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reference:</source>
        <translation>Verweis:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference with file path relative to project file</source>
        <translation>Verweis mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reference with absolute file path</source>
        <translation>Verweis mit absolutem Dateipfad</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Climate data description</source>
        <translation>Beschreibung der Klimadaten</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Latitude [+90..-90 Deg]:</source>
        <translation>Breitengrad [+90..-90 Grad]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Longitude [-180..180 Deg]:</source>
        <translation>Längengrad [-180..180 Grad]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Albedo [0..1]:</source>
        <translation>Albedo [0..1]:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Preview climate data</source>
        <translation>Vorschau der Klimadaten</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateLocationWidget.cpp" line="+39"/>
        <source>UTC %1%2</source>
        <translation>UTC %1%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Latitude in degrees, -90 (south pole) to +90 (north pole).</source>
        <translation>Breitengrad in Grad, -90 (Südpol) bis +90 (Nordpol).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude in degrees -180 (west) to +180 (east).</source>
        <translation>Längengrad in Grad, -180 (West) bis +180 (Ost).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dry leveled soil - 0.2</source>
        <translation>Trockener ebener Boden - 0,2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clay soil - 0.23</source>
        <translation>Lehmboden - 0,23</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light sand - 0.37</source>
        <translation>Heller Sand - 0,37</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coniferous forest - 0.12</source>
        <translation>Nadelwald - 0,12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deciduous forest - 0.2</source>
        <translation>Laubwald - 0,2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavement - 0.15</source>
        <translation>Straßenbelag - 0,15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red tiles - 0.33</source>
        <translation>Rote Dachziegel - 0,33</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wet medium grained snow - 0.64</source>
        <translation>Nasser mittelkörniger Schnee - 0,64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry new fallen snow - 0.82</source>
        <translation>Trockener Neuschnee - 0,82</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Climate data container files (*.kvb *.epw *.wac);;All files (*.*)</source>
        <translation>Klimadatendateien (*.kvb *.epw *.wac);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No valid climate selected.</source>
        <translation>Kein gültiges Klima ausgewählt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User climate data file.</source>
        <translation>Benutzer-Klimadatendatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Climate data from user database.</source>
        <translation>Klimadaten aus der Benutzerdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Climate data from standard database.</source>
        <translation>Klimadaten aus der Standarddatenbank.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-cyclic data</source>
        <translation>Nicht zyklische Daten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyclic annual</source>
        <translation>Jährlich zyklisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+9"/>
        <location line="+39"/>
        <source>Climate selection</source>
        <translation>Klimaauswahl</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Website error!</source>
        <translation>Fehler beim Öffnen der Webseite!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open website &apos;%1&apos;</source>
        <translation>Die Webseite &apos;%1&apos; kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTableViewDialog</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTableViewDialog.ui" line="+14"/>
        <source>Table of climate data</source>
        <translation>Tabelle der Klimadaten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy values to clipboard</source>
        <translation>Werte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTableViewDialog.cpp" line="+29"/>
        <source>Climate table view %1</source>
        <translation>Klimadatentabelle %1</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTreeModelBase</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeModelBase.cpp" line="+92"/>
        <source>World</source>
        <translation>Welt</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTreeModelRemote</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeModelRemote.cpp" line="+72"/>
        <source>Create climate model</source>
        <translation>Klimakatalog wird aufgebaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South Pacific</source>
        <translation>Südpazifik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere</source>
        <translation>Irgendwo</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTreeSelector</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeSelector.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+11"/>
        <location line="+54"/>
        <location line="+11"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Solar radiation</source>
        <translation>Solarstrahlung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Longwave</source>
        <translation>Langwellig</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Driving rain</source>
        <translation>Schlagregen</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeSelector.cpp" line="+224"/>
        <source>Add climate data</source>
        <translation>Klimadaten hinzufügen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unknown network error</source>
        <translation>Unbekannter Netzwerkfehler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remote access error</source>
        <translation>Fehler beim Serverzugriff</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The climate catalogue is larger than %1 MB and is not loaded.</source>
        <translation>Der Klimadatenkatalog ist größer als %1 MB und wird nicht geladen.</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateViewWidget</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateViewWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Annual mean temperature:</source>
        <translation>Jahresmitteltemperatur:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Annual rain load:</source>
        <translation>Jährliche Regenmenge:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateViewWidget.cpp" line="+46"/>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative Humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relative Humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortwave Radiation [W/m2]</source>
        <translation>Kurzwellige Strahlung [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>direct Radiation</source>
        <translation>Direktstrahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diffuse Radiation</source>
        <translation>Diffusstrahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longwave Counter Radiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longwave counter radiation</source>
        <translation>Langwellige Gegenstrahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain flow density [L/m2h]</source>
        <translation>Regenstromdichte [L/m2h]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
</context>
<context>
    <name>AROGUI::ZoomingTableView</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ZoomingTableView.cpp" line="+120"/>
        <source>Cannot paste into disabled column. Please select editable column, first!</source>
        <translation>In eine gesperrte Spalte kann nicht eingefügt werden. Bitte wählen Sie zuerst eine bearbeitbare Spalte!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Row #%1 contains %2 colums, but previous row(s) contained %3.</source>
        <translation>Zeile #%1 enthält %2 Spalten, die vorherigen Zeilen enthielten aber %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist eine Zahl, die vorherigen Zeilen hatten aber einen Zeitstempel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time value %1 in row #%2 is neither a number nor a value date/time stamp (expected format is &apos;dd.MM.yyyy hh:mm:ss&apos;).</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist weder eine Zahl noch ein gültiger Zeitstempel (erwartetes Format ist &apos;dd.MM.yyyy hh:mm:ss&apos;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist ein Zeitstempel, die vorherigen Zeilen hatten aber einen Zahlenwert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Value %1 in column 1 of row #%2 is not a valid number.</source>
        <translation>Der Wert %1 in Spalte 1 der Zeile #%2 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value %1 in column %2 of row #%3 is not a valid number.</source>
        <translation>Der Wert %1 in Spalte %2 der Zeile #%3 ist keine gültige Zahl.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/src/AboutDialog.cpp" line="+18"/>
        <source>About %1 - %2 - Version %3</source>
        <translation>Über %1 - %2 - Version %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Room thermal simulation</source>
        <translation>Thermische Raumsimulation</translation>
    </message>
</context>
<context>
    <name>AdvancedSettingsInputWidget</name>
    <message>
        <location filename="../../app/src/AdvancedSettingsInputWidget.ui" line="+14"/>
        <source>Advanced Calculation Settings</source>
        <translation>Erweiterte Berechnungseinstellungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solver parameters</source>
        <translation>Solver-Parameter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Room model:</source>
        <translation>Raummodell:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The detailed model adds the long-wave exchange of the outside surfaces and windows with sky and ground, puts the transmitted sun onto the floor and the room&apos;s surfaces (and out through the windows again), exchanges long-wave radiation between the room&apos;s surfaces and gives a radiant share of the internal loads to the surfaces. The standard model gives all internal loads to the room air and does not use that share.</source>
        <translation>Das detaillierte Modell ergänzt den langwelligen Strahlungsaustausch der Außenflächen und Fenster mit Himmel und Boden, verteilt die durch die Fenster eingestrahlte Sonne auf den Boden und die Raumflächen (und durch die Fenster wieder hinaus), berechnet den langwelligen Strahlungsaustausch zwischen den Raumflächen und gibt einen Strahlungsanteil der inneren Lasten an die Flächen ab. Das Standardmodell gibt alle inneren Lasten an die Raumluft ab und verwendet diesen Anteil nicht.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enable moisture balance calculation</source>
        <translation>Feuchtebilanz berechnen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Initial temperature of room and constructions [°C]:</source>
        <translation>Anfangstemperatur von Raum und Konstruktionen [°C]:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Initial relative humidity in room and constructions [%]:</source>
        <translation>Anfängliche relative Feuchte in Raum und Konstruktionen [%]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Convective fraction of solar loads [0..100%]:</source>
        <translation>Konvektiver Anteil der solaren Lasten [0..100%]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Convective fraction of internal loads [0..100%]:</source>
        <translation>Konvektiver Anteil der inneren Lasten [0..100%]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Radiant share of internal loads (detailed model) [0..100%]:</source>
        <translation>Strahlungsanteil der inneren Lasten (detailliertes Modell) [0..100%]:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Output options (project independent)</source>
        <translation>Ausgabeoptionen (projektunabhängig)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Evaluate thermal comfort criteria independent of occupancy</source>
        <translation>Kriterien der thermischen Behaglichkeit unabhängig von der Belegung auswerten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Normalize results by floor area</source>
        <translation>Ergebnisse auf die Grundfläche beziehen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Temperature limit for overtemperature hours in user mode</source>
        <translation>Temperaturgrenze für Übertemperaturgradstunden im benutzerdefinierten Modus</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Display options (project independent)</source>
        <translation>Anzeigeoptionen (projektunabhängig)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>If enabled, construction layers are displayed from the room side to the opposite side.</source>
        <translation>Wenn aktiviert, werden die Schichten einer Konstruktion von der Raumseite zur Gegenseite dargestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show room side at top in construction editor</source>
        <translation>Raumseite im Konstruktionseditor oben anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Database settings</source>
        <translation>Datenbankeinstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save project entries in user database</source>
        <translation>Projekteinträge in der Benutzerdatenbank speichern</translation>
    </message>
    <message>
        <location filename="../../app/src/AdvancedSettingsInputWidget.cpp" line="+38"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Please enter a percentage (0 .. 100 %)!</source>
        <translation>Bitte geben Sie einen Prozentwert ein (0 .. 100 %)!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter an initial temperature in °C (-100 .. 100)!</source>
        <translation>Bitte geben Sie eine Anfangstemperatur in °C ein (-100 .. 100)!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter a relative humidity as percentage (0 .. 100 %)!</source>
        <translation>Bitte geben Sie die relative Feuchte als Prozentwert ein (0 .. 100 %)!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a temperature limit in °C (-100 .. 100)!</source>
        <translation>Bitte geben Sie eine Temperaturgrenze in °C ein (-100 .. 100)!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detailed</source>
        <translation>Detailliert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Share of the internal loads of persons and equipment that the detailed room model puts onto the room&apos;s surfaces; the rest goes to the room air.</source>
        <translation>Anteil der inneren Lasten durch Personen und Geräte, den das detaillierte Raummodell an die Raumflächen abgibt; der Rest geht an die Raumluft.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask user</source>
        <translation>Benutzer fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save all automatically</source>
        <translation>Alle automatisch speichern</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <location filename="../../app/src/ButtonBar.cpp" line="+20"/>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please restart the program to activate the selected language!</source>
        <translation>Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Shows information about the program.</source>
        <translation>Zeigt Informationen über das Programm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new default project (Ctrl + N).</source>
        <translation>Erstellt ein neues Standardprojekt (Strg + N).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves current project (Ctrl + S).</source>
        <translation>Speichert das aktuelle Projekt (Strg + S).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads a project (Ctrl + O).</source>
        <translation>Lädt ein Projekt (Strg + O).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exports calculation results.</source>
        <translation>Exportiert die Berechnungsergebnisse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates calculation report (Alt + R).</source>
        <translation>Erstellt den Berechnungsbericht (Alt + R).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triggers a recalculation (Ctrl + R).</source>
        <translation>Startet eine Neuberechnung (Strg + R).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change currently used language.</source>
        <translation>Wechselt die Sprache der Benutzeroberfläche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the program (asks for saving confirmation first).</source>
        <translation>Beendet das Programm (fragt vorher, ob gespeichert werden soll).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switches to room edit mode.</source>
        <translation>Wechselt zur Eingabe des Raums.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to material database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Materialdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to construction database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Konstruktionsdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to window database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Fensterdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to shading type database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Sonnenschutzdatenbank.</translation>
    </message>
</context>
<context>
    <name>CalculationInputWidget</name>
    <message>
        <location filename="../../app/src/CalculationInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Room Dimensions and Thermal Storage Properties</source>
        <translation>Raumabmessungen und Wärmespeichereigenschaften</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Internal net area [m&lt;sup&gt;2&lt;/sup&gt;]:</source>
        <translation>Nettogrundfläche [m&lt;sup&gt;2&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internal net height [m]:</source>
        <translation>Lichte Raumhöhe [m]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Volume [m&lt;sup&gt;3&lt;/sup&gt;]:</source>
        <translation>Volumen [m&lt;sup&gt;3&lt;/sup&gt;]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+73"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Additional thermal storage mass [kg]:</source>
        <translation>Zusätzliche Speichermasse [kg]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Specific heat capacity [J/kgK]:</source>
        <translation>Spezifische Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Location and Climate</source>
        <translation>Standort und Klima</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open climate data management</source>
        <translation>Klimadatenverwaltung öffnen</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+10"/>
        <source>Albedo, use for calculation of diffuse radiation reflected from surrounding environment.</source>
        <translation>Albedo, wird für die Berechnung der von der Umgebung reflektierten Diffusstrahlung verwendet.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Albedo  [0..1]:</source>
        <translation>Albedo [0..1]:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>If checked, the Perez model is used for calculation of anisotropic diffuse radiation loads.</source>
        <translation>Wenn aktiviert, wird das Perez-Modell für die Berechnung der anisotropen diffusen Strahlungslasten verwendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Anisotropic diffuse radiation model</source>
        <translation>Anisotropes Diffusstrahlungsmodell</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Select the calculation mode. Custom climate data with DIN 4108-2 settings is intended for scenario simulations and is not a normative DIN 4108-2 assessment.</source>
        <translation>Wählen Sie den Berechnungsmodus. Eigene Klimadaten mit den Einstellungen nach DIN 4108-2 sind für Szenariosimulationen gedacht und stellen keinen normgerechten Nachweis nach DIN 4108-2 dar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DIN 4108-2 assessment</source>
        <translation>Nachweis nach DIN 4108-2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>DIN 4108-2 settings with custom climate</source>
        <translation>Einstellungen nach DIN 4108-2 mit eigenem Klima</translation>
    </message>
    <message>
        <location filename="../../app/src/CalculationInputWidget.cpp" line="+75"/>
        <location line="+301"/>
        <source>Open climate data management.</source>
        <translation>Klimadatenverwaltung öffnen.</translation>
    </message>
    <message>
        <location line="-295"/>
        <source>Height must be a valid size in [m] (between 0.001 mm and 1000 m).</source>
        <translation>Die Höhe muss eine gültige Größe in [m] sein (zwischen 0,001 mm und 1000 m).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal storage mass must be a value between 0 and 1000000 kg (1000 tons).</source>
        <translation>Die Speichermasse muss ein Wert zwischen 0 und 1000000 kg (1000 Tonnen) sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal storage capacity must be a value between 0 and 1000 kJ/kgK.</source>
        <translation>Die Wärmespeicherkapazität muss ein Wert zwischen 0 und 1000 kJ/kgK sein.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Area must be a valid size in [m²] (at least 1 mm² and at most %1 m²).</source>
        <translation>Die Fläche muss eine gültige Größe in [m²] sein (mindestens 1 mm² und höchstens %1 m²).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Albedo must be a number between 0 and 1 (0 and 100 %).</source>
        <translation>Die Albedo muss eine Zahl zwischen 0 und 1 (0 und 100 %) sein.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+222"/>
        <source>Missing climate data</source>
        <translation>Fehlende Klimadaten</translation>
    </message>
    <message>
        <location line="-221"/>
        <location line="+222"/>
        <source>The climate data for location/file &apos;%1&apos; cannot be found.</source>
        <translation>Die Klimadaten für den Standort bzw. die Datei &apos;%1&apos; wurden nicht gefunden.</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>%1 (climate data not found)</source>
        <translation>%1 (Klimadaten nicht gefunden)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Climate data not found</source>
        <translation>Klimadaten nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The climate data &apos;%1&apos; of the project is in neither climate database. The project keeps it; a calculation needs the file back in a climate database or another climate chosen here.</source>
        <translation>Die Klimadaten &apos;%1&apos; des Projekts sind in keiner der Klimadatenbanken. Das Projekt behält sie; eine Berechnung braucht die Datei wieder in einer Klimadatenbank oder ein hier gewähltes anderes Klima.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Error loading climatic data</source>
        <translation>Fehler beim Laden der Klimadaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not load climatic data in directory &apos;%1&apos;, see error log &apos;%2&apos; for details!</source>
        <translation>Die Klimadaten im Verzeichnis &apos;%1&apos; konnten nicht geladen werden. Einzelheiten finden Sie im Fehlerprotokoll &apos;%2&apos;!</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Climate data management is not available in the DIN 4108-2 assessment mode. Only the predefined climate regions are permitted.</source>
        <translation>Die Klimadatenverwaltung ist im Modus „Nachweis nach DIN 4108-2“ nicht verfügbar. Es sind nur die vordefinierten Sommerklimaregionen zulässig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Open climate data management. This mode uses DIN 4108-2 settings with a custom climate and is not a normative assessment.</source>
        <translation>Klimadatenverwaltung öffnen. Dieser Modus verwendet die Einstellungen nach DIN 4108-2 mit eigenem Klima und ist kein normgerechter Nachweis.</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+31"/>
        <location line="+6"/>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The selected climate data could not be found in the climate databases.</source>
        <translation>Die ausgewählten Klimadaten wurden in den Klimadatenbanken nicht gefunden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The selected climate data is not available for the current calculation mode.</source>
        <translation>Die ausgewählten Klimadaten sind für den aktuellen Berechnungsmodus nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>Climate</name>
    <message>
        <location filename="../../model/src/MV_Climate.cpp" line="+35"/>
        <source>Parsing climate base directory &apos;%1&apos;.</source>
        <translation>Klimadatenverzeichnis &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Reading climate data [%2] from file &apos;%1&apos;</source>
        <translation>Klimadaten [%2] werden aus der Datei &apos;%1&apos; gelesen</translation>
    </message>
</context>
<context>
    <name>ClimateDataDialog</name>
    <message>
        <location filename="../../app/src/ClimateDataDialog.cpp" line="+47"/>
        <source>Climate data management</source>
        <translation>Klimadatenverwaltung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select an existing climate data set or add climate data to the user database.</source>
        <translation>Wählen Sie einen vorhandenen Klimadatensatz aus oder fügen Sie Klimadaten zur Benutzerdatenbank hinzu.</translation>
    </message>
</context>
<context>
    <name>ConfirmationMessageBox</name>
    <message>
        <location filename="../../app/src/ConfirmationMessageBox.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ConstructionDBModel</name>
    <message>
        <location filename="../../app/src/ConstructionDBModel.cpp" line="+47"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation</source>
        <translation>Dämmung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U [W/m2K]</source>
        <translation>U [W/m2K]</translation>
    </message>
</context>
<context>
    <name>ConstructionDBWidget</name>
    <message>
        <location filename="../../app/src/ConstructionDBWidget.cpp" line="+30"/>
        <source>Another program window deleted the construction type &apos;%1&apos; [Id %2] that was shown here.</source>
        <translation>Ein anderes Programmfenster hat den hier gezeigten Konstruktionstyp &apos;%1&apos; [Id %2] gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program window kept the construction type &apos;%1&apos; [Id %2] that was deleted here (it was still editing or using it): it is back in the user database.</source>
        <translation>Ein anderes Programmfenster hat den hier gelöschten Konstruktionstyp &apos;%1&apos; [Id %2] behalten (es bearbeitete oder verwendete ihn noch): Er ist wieder in der Benutzerdatenbank.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Adds a new construction type.</source>
        <translation>Fügt einen neuen Konstruktionstyp hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected construction type.</source>
        <translation>Entfernt den ausgewählten Konstruktionstyp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the currently selected construction type.</source>
        <translation>Kopiert den ausgewählten Konstruktionstyp.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Construction name</source>
        <translation>Name der Konstruktion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All insulation types</source>
        <translation>Alle Dämmarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All material types</source>
        <translation>Alle Materialarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All construction types</source>
        <translation>Alle Bauteilarten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Construction Types</source>
        <translation>Konstruktionstypen</translation>
    </message>
</context>
<context>
    <name>ConstructionEditWidget</name>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.ui" line="+20"/>
        <source>Construction editor</source>
        <translation>Konstruktionseditor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction description</source>
        <translation>Beschreibung der Konstruktion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Construction usage:</source>
        <translation>Bauteilart:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key 1</source>
        <translation>Benutzerschlüssel 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Insulation type:</source>
        <translation>Dämmart:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key 2</source>
        <translation>Benutzerschlüssel 2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main/load bearing material:</source>
        <translation>Tragendes Hauptmaterial:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Material layers</source>
        <translation>Materialschichten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Number of layers:</source>
        <translation>Anzahl der Schichten:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>U-Value (assuming standard heat transfer coefficients) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</source>
        <translation>U-Wert (mit Standard-Wärmeübergangskoeffizienten) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Export as Varnel model...</source>
        <translation>Als Varnel-Modell exportieren...</translation>
    </message>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.cpp" line="+94"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width [cm]</source>
        <translation>Dicke [cm]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rho [kg/m3]</source>
        <translation>rho [kg/m3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cT [J/kgK]</source>
        <translation>cT [J/kgK]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lambda [W/mK]</source>
        <translation>lambda [W/mK]</translation>
    </message>
    <message>
        <location line="+341"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Invalid number format, please enter a valid decimal number!</source>
        <translation>Ungültiges Zahlenformat, bitte geben Sie eine gültige Dezimalzahl ein!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Layer widths must be at least 1 mm. Ignore smaller layers, they will not affect the thermal storage mass!</source>
        <translation>Schichtdicken müssen mindestens 1 mm betragen. Lassen Sie dünnere Schichten weg, sie beeinflussen die thermische Speichermasse nicht!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, width of layer %2 (%3)</source>
        <translation>%1, Dicke der Schicht %2 (%3)</translation>
    </message>
    <message>
        <location line="+126"/>
        <location line="+4"/>
        <location line="+44"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+4"/>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select export folder</source>
        <translation>Exportordner wählen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Replace files</source>
        <translation>Dateien ersetzen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>These files exist already and will be replaced:
%1

Replace them?</source>
        <translation>Diese Dateien existieren bereits und werden ersetzt:
%1

Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not create subdirectories for export.</source>
        <translation>Die Unterverzeichnisse für den Export konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Created construction file &apos;%1&apos; and the following material files:
</source>
        <translation>Die Konstruktionsdatei &apos;%1&apos; und folgende Materialdateien wurden erstellt:
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ConstructionSelectionWidget</name>
    <message>
        <location filename="../../app/src/ConstructionSelectionWidget.ui" line="+14"/>
        <source>Construction selection</source>
        <translation>Konstruktionsauswahl</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Insulation kind</source>
        <translation>Dämmart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Material kind</source>
        <translation>Materialart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Construction kind</source>
        <translation>Bauteilart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key 1</source>
        <translation>Benutzerschlüssel 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>User key 2</source>
        <translation>Benutzerschlüssel 2</translation>
    </message>
    <message>
        <location filename="../../app/src/ConstructionSelectionWidget.cpp" line="+29"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No construction</source>
        <translation>Keine Konstruktion</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+59"/>
        <source>Width [cm]</source>
        <translation>Dicke [cm]</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+59"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>inside</source>
        <translation>innen</translation>
    </message>
</context>
<context>
    <name>ConstructionSolver</name>
    <message>
        <location filename="../../model/src/MV_ConstructionSolver.cpp" line="+113"/>
        <source>Error during mesh generation.</source>
        <translation>Fehler bei der Gittererzeugung.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mesh generated, n = %1, min_dx = %2 m, max_dx = %3</source>
        <translation>Gitter erzeugt, n = %1, min_dx = %2 m, max_dx = %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The material &apos;%1&apos; has no moisture storage: its moisture content at 80 % relative humidity (w80) and at saturation (wsat) are missing, and the moisture balance needs both. Use a material that has them in this construction type, such as a copy of a built-in material, or switch the moisture balance off.</source>
        <translation>Dem Material &apos;%1&apos; fehlt die Feuchtespeicherung: Sein Feuchtegehalt bei 80 % relativer Luftfeuchte (w80) und bei Sättigung (wsat) ist nicht angegeben, die Feuchtebilanz braucht beide. Verwenden Sie in diesem Konstruktionstyp ein Material, das sie hat, etwa eine Kopie eines mitgelieferten Materials, oder schalten Sie die Feuchtebilanz aus.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Construction has no construction type.</source>
        <translation>Die Konstruktion hat keinen Konstruktionstyp.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Construction type has no layers.</source>
        <translation>Der Konstruktionstyp hat keine Schichten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Construction type has %1 layer widths but %2 layer materials.</source>
        <translation>Der Konstruktionstyp hat %1 Schichtdicken, aber %2 Schichtmaterialien.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Layer #%1 has an invalid width of %2 m.</source>
        <translation>Schicht #%1 hat die ungültige Dicke %2 m.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Material with Id &apos;%1&apos; not defined.</source>
        <translation>Das Material mit der Id &apos;%1&apos; ist nicht definiert.</translation>
    </message>
</context>
<context>
    <name>ConstructionTableDelegate</name>
    <message>
        <location filename="../../app/src/ConstructionTableDelegate.cpp" line="+158"/>
        <source>Outside construction</source>
        <translation>Außenbauteil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside construction</source>
        <translation>Innenbauteil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction to fixed-temperature zone</source>
        <translation>Bauteil zu Zone mit fester Temperatur</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Other side temperature</source>
        <translation>Temperatur der Gegenseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data file (*.tsv);;Climate file (*.kvd);;All files(*.*)</source>
        <translation>Datendatei (*.tsv);;Klimadatei (*.kvd);;Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>ConstructionTableModel</name>
    <message>
        <location filename="../../app/src/ConstructionTableModel.cpp" line="+85"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction type</source>
        <translation>Bauteilart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area [m2]</source>
        <translation>Fläche [m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation [deg]</source>
        <translation>Orientierung [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclination [deg]</source>
        <translation>Neigung [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window area [m2]</source>
        <translation>Fensterfläche [m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading type</source>
        <translation>Sonnenschutzart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rse [m2K/W]</source>
        <translation>Rse [m2K/W]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rsi [m2K/W]</source>
        <translation>Rsi [m2K/W]</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The construction type to be used. If the construction type is not selected the wall/roof is not considered in the simulation and all other construction inputs are disabled.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der zu verwendende Konstruktionstyp. Ist kein Konstruktionstyp ausgewählt, wird die Wand bzw. das Dach in der Simulation nicht berücksichtigt und alle weiteren Eingaben zum Bauteil sind deaktiviert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The type of the construction; outside wall/roof, inside construction, wall to conditioned zone[m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Art des Bauteils: Außenwand/Dach, Innenbauteil, Wand zu einer konditionierten Zone[m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The total wall/roof area including the windows in [m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die gesamte Wand- bzw. Dachfläche einschließlich der Fenster in [m&lt;sup&gt;2&lt;/sup&gt;].&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The orientation of the wall/roof in degrees starting north with 0 degrees.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Orientierung der Wand bzw. des Dachs in Grad, beginnend mit 0 Grad für Norden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The inclination of the construction in degrees: 0 - flat roof, 90 - wall.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Neigung des Bauteils in Grad: 0 - Flachdach, 90 - Wand.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The window type used in the construction (if any).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der im Bauteil verwendete Fenstertyp (falls vorhanden).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The total window area (the sum of the areas of all windows, if several windows are in the same wall.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die gesamte Fensterfläche (die Summe der Flächen aller Fenster, wenn sich mehrere Fenster in derselben Wand befinden).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;The type of shading used for the window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die für das Fenster verwendete Sonnenschutzart.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Absorption coefficient for short wave radiation on outside surface.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Absorptionsgrad für kurzwellige Strahlung an der Außenoberfläche.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Surface heat transfer coefficient on outside (convective and radiative).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wärmeübergangswiderstand an der Außenseite (konvektiv und durch Strahlung).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Surface heat transfer coefficient coefficient on room side (convective and radiative).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wärmeübergangswiderstand an der Raumseite (konvektiv und durch Strahlung).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Temperature in room on the opposite side of this construction.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Die Temperatur im Raum auf der Gegenseite dieses Bauteils.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>&lt;unknown construction type&gt;</source>
        <translation>&lt;unbekannter Konstruktionstyp&gt;</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%L1 - North</source>
        <translation>%L1 - Nord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 - North-East</source>
        <translation>%L1 - Nordost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 - East</source>
        <translation>%L1 - Ost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 - South-East</source>
        <translation>%L1 - Südost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 - South</source>
        <translation>%L1 - Süd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 - South-West</source>
        <translation>%L1 - Südwest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 - West</source>
        <translation>%L1 - West</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%L1 - North-West</source>
        <translation>%L1 - Nordwest</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Outside construction</source>
        <translation>Außenbauteil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside construction</source>
        <translation>Innenbauteil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction to fixed-temperature zone</source>
        <translation>Bauteil zu Zone mit fester Temperatur</translation>
    </message>
    <message>
        <location line="+127"/>
        <source> 0 - Horizontal</source>
        <translation> 0 - Horizontal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>45 - Tilted</source>
        <translation>45 - Geneigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>90 - Vertical</source>
        <translation>90 - Vertikal</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>&lt;unknown window type&gt;</source>
        <translation>&lt;unbekannter Fenstertyp&gt;</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Opposite room temperature [°C]</source>
        <translation>Temperatur im Nachbarraum [°C]</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>&lt;unknown shading type&gt;</source>
        <translation>&lt;unbekannter Sonnenschutz&gt;</translation>
    </message>
    <message>
        <location line="+354"/>
        <location line="+16"/>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file path &apos;%1&apos; to climate data file is invalid (or the number you have entered has invalid format).</source>
        <translation>Der Dateipfad &apos;%1&apos; zur Klimadatendatei ist ungültig (oder die eingegebene Zahl hat ein ungültiges Format).</translation>
    </message>
</context>
<context>
    <name>ConstructionType</name>
    <message>
        <location filename="../../model/src/MV_ConstructionType.cpp" line="+33"/>
        <source>Non insulated</source>
        <translation>Ungedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside insulated</source>
        <translation>Innengedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Core insulated</source>
        <translation>Kerngedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside insulated</source>
        <translation>Außengedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <location line="+16"/>
        <source>Miscellaneous</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+16"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Brick masonry</source>
        <translation>Ziegelmauerwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natural stone masonry</source>
        <translation>Natursteinmauerwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wooden construction</source>
        <translation>Holzbau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Framework construction</source>
        <translation>Fachwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loam wall</source>
        <translation>Lehmwand</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Outer wall</source>
        <translation>Außenwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer wall to ground</source>
        <translation>Außenwand gegen Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inner wall</source>
        <translation>Innenwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sloped roof</source>
        <translation>Steildach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat roof</source>
        <translation>Flachdach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor to cellar</source>
        <translation>Kellerdecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor to ground</source>
        <translation>Boden gegen Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling</source>
        <translation>Geschossdecke</translation>
    </message>
</context>
<context>
    <name>ConstructionViewDialog</name>
    <message>
        <location filename="../../app/src/ConstructionViewDialog.ui" line="+14"/>
        <location filename="../../app/src/ConstructionViewDialog.cpp" line="+59"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>CoolingModel</name>
    <message>
        <location filename="../../model/src/MV_CoolingModel.cpp" line="+146"/>
        <source>Unknown unit &apos;%1&apos; in linear spline &apos;%2&apos;.</source>
        <translation>Unbekannte Einheit &apos;%1&apos; in der linearen Kurve &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid x unit in linear spline &apos;%1&apos;, expected temperature in [K] or convertible unit.</source>
        <translation>Ungültige x-Einheit in der linearen Kurve &apos;%1&apos;, erwartet wird eine Temperatur in [K] oder einer umrechenbaren Einheit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid y unit in linear spline &apos;%1&apos;, expected power in [W] or convertible unit.</source>
        <translation>Ungültige y-Einheit in der linearen Kurve &apos;%1&apos;, erwartet wird eine Leistung in [W] oder einer umrechenbaren Einheit.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid data in linear spline &apos;%1&apos;, cannot create monotonically increasing spline.</source>
        <translation>Ungültige Daten in der linearen Kurve &apos;%1&apos;: die x-Werte steigen nicht streng monoton.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error reading cooling model data.</source>
        <translation>Fehler beim Lesen der Daten des Kühlmodells.</translation>
    </message>
</context>
<context>
    <name>CoolingModelInputWidget</name>
    <message>
        <location filename="../../app/src/CoolingModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum cooling power [W]:</source>
        <translation>Maximale Kühlleistung [W]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <location filename="../../app/src/CoolingModelInputWidget.cpp" line="+22"/>
        <source>Set point temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A temperature between -80 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen -80 und 100 °C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set point relative humidity</source>
        <translation>Sollwert der relativen Feuchte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A relative humidity between 0 and 100 %.</source>
        <translation>Eine relative Feuchte zwischen 0 und 100 %.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The room is cooled only while it is warmer than the set point. The preset&apos;s 40 °C outside working hours (at night and at the weekend) means no cooling then: rooms do not get that warm.</source>
        <translation>Der Raum wird nur gekühlt, solange er wärmer als der Sollwert ist. Die 40 °C der Vorgabe außerhalb der Arbeitszeit (nachts und am Wochenende) bedeuten dann keine Kühlung: So warm werden Räume nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedules for Set Points</source>
        <translation>Zeitpläne der Sollwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum cooling power must be a value between 0 and 1000 MW.</source>
        <translation>Die maximale Kühlleistung muss ein Wert zwischen 0 und 1000 MW sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No cooling</source>
        <translation>Keine Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple A/C model</source>
        <translation>Einfaches Klimaanlagenmodell</translation>
    </message>
</context>
<context>
    <name>DBItemUsage</name>
    <message>
        <location filename="../../app/src/DBItemUsage.cpp" line="+34"/>
        <source>Construction %1 of the room: %2</source>
        <translation>Konstruktion %1 des Raums: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Construction type %1 [Id %2]</source>
        <translation>Konstruktionstyp %1 [Id %2]</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The material &apos;%1&apos; is used in these construction types:</source>
        <translation>Das Material &apos;%1&apos; wird in diesen Konstruktionstypen verwendet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The construction type &apos;%1&apos; is used by these constructions of the room:</source>
        <translation>Der Konstruktionstyp &apos;%1&apos; wird von diesen Konstruktionen des Raums verwendet:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>They keep their other values and are shown with an unknown construction type until another one is chosen; until then the simulation cannot run.</source>
        <translation>Sie behalten ihre übrigen Werte und werden mit unbekanntem Konstruktionstyp angezeigt, bis ein anderer gewählt wird; bis dahin kann die Simulation nicht laufen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The window type &apos;%1&apos; is used by these constructions of the room:</source>
        <translation>Der Fenstertyp &apos;%1&apos; wird von diesen Konstruktionen des Raums verwendet:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their windows are shown with an unknown window type until another one is chosen; until then the simulation cannot run.</source>
        <translation>Ihre Fenster werden mit unbekanntem Fenstertyp angezeigt, bis ein anderer gewählt wird; bis dahin kann die Simulation nicht laufen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The shading type &apos;%1&apos; is used by these constructions of the room:</source>
        <translation>Der Sonnenschutz &apos;%1&apos; wird von diesen Konstruktionen des Raums verwendet:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their shading is shown as unknown shading type until another one is chosen; until then the simulation cannot run.</source>
        <translation>Ihr Sonnenschutz wird als unbekannt angezeigt, bis ein anderer gewählt wird; bis dahin kann die Simulation nicht laufen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Construction type &apos;%1&apos; [Id %2]</source>
        <translation>Konstruktionstyp &apos;%1&apos; [Id %2]</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Material &apos;%1&apos; [Id %2]</source>
        <translation>Material &apos;%1&apos; [Id %2]</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Window type &apos;%1&apos; [Id %2]</source>
        <translation>Fenstertyp &apos;%1&apos; [Id %2]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shading type &apos;%1&apos; [Id %2]</source>
        <translation>Sonnenschutzart &apos;%1&apos; [Id %2]</translation>
    </message>
    <message>
        <location filename="../../app/src/ListedItemsNote.cpp" line="+74"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location filename="../../app/src/DBItemUsage.cpp" line="-115"/>
        <source>Choose another material for these layers, or remove these construction types, before you remove the material.</source>
        <translation>Wählen Sie für diese Schichten ein anderes Material oder entfernen Sie diese Konstruktionstypen, bevor Sie das Material entfernen.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Material in use</source>
        <translation>Material wird verwendet</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>It stays in the database as long as a construction type has a layer of it.</source>
        <translation>Es bleibt in der Datenbank, solange ein Konstruktionstyp eine Schicht daraus hat.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Remove used entry</source>
        <translation>Verwendeten Eintrag entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove it anyway?</source>
        <translation>Trotzdem entfernen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Material &apos;%1&apos; [Id %2], used in:</source>
        <translation>Material &apos;%1&apos; [Id %2], verwendet in:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These materials were not removed from the user database: construction types still have layers of them.</source>
        <translation>Diese Materialien wurden nicht aus der Benutzerdatenbank entfernt: Konstruktionstypen haben noch Schichten daraus.</translation>
    </message>
</context>
<context>
    <name>DBPageHelpers</name>
    <message>
        <location filename="../../app/src/DBPageHelpers.cpp" line="+293"/>
        <source>No material was added: every id up to %1 is taken or was handed out in the user database.</source>
        <translation>Es wurde kein Material hinzugefügt: Jede Id bis %1 ist in der Benutzerdatenbank belegt oder wurde schon einmal vergeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No construction type was added: every id up to %1 is taken or was handed out in the user database.</source>
        <translation>Es wurde kein Konstruktionstyp hinzugefügt: Jede Id bis %1 ist in der Benutzerdatenbank belegt oder wurde schon einmal vergeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No window type was added: every id up to %1 is taken or was handed out in the user database.</source>
        <translation>Es wurde kein Fenstertyp hinzugefügt: Jede Id bis %1 ist in der Benutzerdatenbank belegt oder wurde schon einmal vergeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No shading type was added: every id up to %1 is taken or was handed out in the user database.</source>
        <translation>Es wurde keine Sonnenschutzart hinzugefügt: Jede Id bis %1 ist in der Benutzerdatenbank belegt oder wurde schon einmal vergeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the material &apos;%1&apos;</source>
        <translation>das Material &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the construction type &apos;%1&apos;</source>
        <translation>der Konstruktionstyp &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the window type &apos;%1&apos;</source>
        <translation>der Fenstertyp &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the shading type &apos;%1&apos;</source>
        <translation>die Sonnenschutzart &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The highest id, %1, is held by %2 of the open project.</source>
        <translation>Die höchste Id, %1, hat %2 des geöffneten Projekts.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The highest id, %1, is held by %2 in the file &apos;%3&apos;.</source>
        <translation>Die höchste Id, %1, hat %2 in der Datei &apos;%3&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file &apos;%1&apos; records in the attribute lastId of its first element that the id %2 was handed out already.</source>
        <translation>Die Datei &apos;%1&apos; verzeichnet im Attribut lastId ihres ersten Elements, dass die Id %2 schon vergeben wurde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To add new ones, close every program window; then, in &apos;%1&apos;, give the items with the highest ids free lower ids and lower the attribute lastId of the first element to the highest id that is left.</source>
        <translation>Um neue hinzuzufügen, schließen Sie alle Programmfenster und geben Sie dann in &apos;%1&apos; den Einträgen mit den höchsten Ids freie niedrigere Ids; setzen Sie das Attribut lastId des ersten Elements auf die höchste Id, die bleibt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The layers of the construction types in &apos;%1&apos; refer to materials by id: change them alike.</source>
        <translation>Die Schichten der Konstruktionstypen in &apos;%1&apos; verweisen über die Id auf Materialien: Ändern Sie sie ebenso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User database</source>
        <translation>Benutzerdatenbank</translation>
    </message>
</context>
<context>
    <name>DIN4108_2Assessment</name>
    <message>
        <location filename="../../model/src/MV_DIN4108_2Assessment.cpp" line="+370"/>
        <source>Invalid value for &apos;%1&apos;. Value must be &gt; than 0.</source>
        <translation>Ungültiger Wert für &apos;%1&apos;. Der Wert darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Invalid value for &apos;CalculationMode&apos;. Value must be 0, 1 or 2.</source>
        <translation>Ungültiger Wert für &apos;CalculationMode&apos;. Der Wert muss 0, 1 oder 2 sein.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid value for &apos;ClimateRegion&apos;. Value must be 0, 1, 2 or 3.</source>
        <translation>Ungültiger Wert für &apos;ClimateRegion&apos;. Der Wert muss 0, 1, 2 oder 3 sein.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Invalid value for &apos;ShadingControlType&apos;. Value must be 0, 1, 2 or 3.</source>
        <translation>Ungültiger Wert für &apos;ShadingControlType&apos;. Der Wert muss 0, 1, 2 oder 3 sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid value for &apos;VentilationType&apos;. Value must be 0, 1 or 2.</source>
        <translation>Ungültiger Wert für &apos;VentilationType&apos;. Der Wert muss 0, 1 oder 2 sein.</translation>
    </message>
</context>
<context>
    <name>DIN4108_2InputWidget</name>
    <message>
        <location filename="../../app/src/DIN4108_2InputWidget.ui" line="+20"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building type</source>
        <translation>Gebäudeart</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Residential</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Commercial</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Shading control type</source>
        <translation>Art der Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+128"/>
        <location line="+93"/>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Maximum heating load in [W]</source>
        <translation>Maximale Heizlast in [W]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>During occupancy hours</source>
        <translation>Während der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <location line="+42"/>
        <location line="+93"/>
        <source>Air change rate in [1/h]</source>
        <translation>Luftwechselrate in [1/h]</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>Outside occupancy hours</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Enhanced day ventialtion</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Only window ventilation (max. 2 1/h)</source>
        <translation>Nur Fensterlüftung (max. 2 1/h)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cross-ventilation possible (max. 5 1/h)</source>
        <translation>Querlüftung möglich (max. 5 1/h)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mechanical ventilation system (no max.)</source>
        <translation>Lüftungsanlage (ohne Höchstwert)</translation>
    </message>
    <message>
        <location filename="../../app/src/DIN4108_2InputWidget.cpp" line="+52"/>
        <source>Always shaded</source>
        <translation>Immer verschattet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No shading</source>
        <translation>Keine Verschattung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automated shading</source>
        <translation>Automatischer Sonnenschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User defined shading control</source>
        <translation>Benutzerdefinierte Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+168"/>
        <source>Air change rate must be &gt;= 0 and &lt;= %1 h⁻¹.</source>
        <translation>Die Luftwechselrate muss &gt;= 0 und &lt;= %1 h⁻¹ sein.</translation>
    </message>
    <message>
        <location line="-174"/>
        <source>Maximum heating power must be &gt;= 0 and &lt;= %1 W</source>
        <translation>Die maximale Heizleistung muss &gt;= 0 und &lt;= %1 W sein</translation>
    </message>
</context>
<context>
    <name>DIN4108_2InputWidget2</name>
    <message>
        <location filename="../../app/src/DIN4108_2InputWidget2.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Building type</source>
        <translation>Gebäudeart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Residential</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Commercial</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Occupancy time - used for basic ventilation, inner loads, result calculation</source>
        <translation>Nutzungszeit - für Grundlüftung, innere Lasten und Ergebnisauswertung</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+16"/>
        <location line="+363"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-369"/>
        <source>Residence time - used for enhanced ventilations</source>
        <translation>Anwesenheitszeit - für erhöhte Lüftung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Heating and inner loads</source>
        <translation>Heizung und innere Lasten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Maximum heating load in [W]</source>
        <translation>Maximale Heizlast in [W]</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Heating setpoint temperature [°C]</source>
        <translation>Heizsolltemperatur [°C]</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner load in [W/m2]</source>
        <translation>Innere Lasten in [W/m2]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>During occupancy hours</source>
        <translation>Während der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+36"/>
        <location line="+57"/>
        <location line="+99"/>
        <source>Air change rate in [1/h]</source>
        <translation>Luftwechselrate in [1/h]</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Outside occupancy hours</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enhanced day ventialtion enabled</source>
        <translation>Erhöhte Taglüftung aktiviert</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+99"/>
        <location line="+50"/>
        <location line="+48"/>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enhanced night ventilation enabled</source>
        <translation>Erhöhte Nachtlüftung aktiviert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Only window ventilation (max. 2 1/h)</source>
        <translation>Nur Fensterlüftung (max. 2 1/h)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cross-ventilation possible (max. 5 1/h)</source>
        <translation>Querlüftung möglich (max. 5 1/h)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mechanical ventilation system (no max.)</source>
        <translation>Lüftungsanlage (ohne Höchstwert)</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Shading control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shading control type</source>
        <translation>Art der Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Passive cooling</source>
        <translation>Passive Kühlung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Passive cooling enabled</source>
        <translation>Passive Kühlung aktiviert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Maximum cooling load in [W]</source>
        <translation>Maximale Kühllast in [W]</translation>
    </message>
    <message>
        <location filename="../../app/src/DIN4108_2InputWidget2.cpp" line="+56"/>
        <source>Always shaded</source>
        <translation>Immer verschattet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No shading</source>
        <translation>Keine Verschattung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automated shading</source>
        <translation>Automatischer Sonnenschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User defined shading control</source>
        <translation>Benutzerdefinierte Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+26"/>
        <location line="+5"/>
        <location line="+154"/>
        <source>Air change rate must be &gt;= 0 and &lt;= %1 h⁻¹.</source>
        <translation>Die Luftwechselrate muss &gt;= 0 und &lt;= %1 h⁻¹ sein.</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Maximum heating power must be &gt;= 0 and &lt;= %1 W</source>
        <translation>Die maximale Heizleistung muss &gt;= 0 und &lt;= %1 W sein</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cooling load must be &gt;= 0 and &lt;= %1 [W]</source>
        <translation>Die Kühllast muss &gt;= 0 und &lt;= %1 [W] sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inner load must be &gt;= 0 and &lt;= %1 [W/m2]</source>
        <translation>Die inneren Lasten müssen &gt;= 0 und &lt;= %1 [W/m2] sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating setpoint temperature must be higher than 0 °C and lower than 100 °C.</source>
        <translation>Die Heizsolltemperatur muss größer als 0 °C und kleiner als 100 °C sein.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Daily, 00:00h until 24:00h</source>
        <translation>Täglich, 00:00 Uhr bis 24:00 Uhr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daily, %1h until %2h</source>
        <translation>Täglich, %1 Uhr bis %2 Uhr</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Monday to Friday, 07:00h until 18:00h</source>
        <translation>Montag bis Freitag, 07:00 Uhr bis 18:00 Uhr</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>Air change rate must be higher or equal 0 h⁻¹.</source>
        <translation>Die Luftwechselrate muss größer oder gleich 0 h⁻¹ sein.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Above the limit: the calculation uses %1 h&lt;sup&gt;-1&lt;/sup&gt;; the entered value is kept.</source>
        <translation>Über der Obergrenze: Die Berechnung verwendet %1 h&lt;sup&gt;-1&lt;/sup&gt;; der eingegebene Wert bleibt erhalten.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Shading is always enabled. Shading factor depends on selected system (see constructions).</source>
        <translation>Der Sonnenschutz ist immer aktiv. Der Abminderungsfaktor hängt vom gewählten System ab (siehe Konstruktionen).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shading is never enabled.</source>
        <translation>Der Sonnenschutz ist nie aktiv.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shading depends on solar radiation on surface for different directions (N, NO, NW and others).</source>
        <translation>Der Sonnenschutz wird abhängig von der Solarstrahlung auf die Fläche für die verschiedenen Himmelsrichtungen gesteuert (N, NO, NW und weitere).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User defined shading system. Settings can be done in shading section of the program.</source>
        <translation>Benutzerdefiniertes Sonnenschutzsystem. Die Einstellungen nehmen Sie im Bereich Sonnenschutz des Programms vor.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>the calculation uses %1 1/h</source>
        <translation>die Berechnung verwendet %1 1/h</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../../model/src/MV_Database.cpp" line="+100"/>
        <source>thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>density</source>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>specific heat capacity</source>
        <translation>spezifische Wärmekapazität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vapour diffusion resistance factor</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>the reader of the item failed.</source>
        <translation>das Lesen des Eintrags ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+325"/>
        <source>No Construction</source>
        <translation>Keine Konstruktion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Window</source>
        <translation>Kein Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;select material&gt;</source>
        <translation>&lt;Material wählen&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Shading</source>
        <translation>Kein Sonnenschutz</translation>
    </message>
</context>
<context>
    <name>DescriptionEditDialog</name>
    <message>
        <location filename="../../app/src/DescriptionEditDialog.ui" line="+14"/>
        <location filename="../../app/src/DescriptionEditDialog.cpp" line="+30"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>EN15251Plot</name>
    <message>
        <location filename="../../app/src/EN15251Plot.cpp" line="+40"/>
        <location line="+73"/>
        <location line="+49"/>
        <source>Operative temperature and comfort classification during occupancy (DIN EN 15251)</source>
        <translation>Operative Temperatur und Behaglichkeitsklassifizierung während der Nutzungszeit (DIN EN 15251)</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Running mean ambient temperature [°C]</source>
        <translation>Gleitender Mittelwert der Außentemperatur [°C]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operative temperature [°C]</source>
        <translation>Operative Temperatur [°C]</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>II</source>
        <translation>II</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>III</source>
        <translation>III</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Category not computed, yet.</source>
        <translation>Kategorie noch nicht berechnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category I</source>
        <translation>Kategorie I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category II</source>
        <translation>Kategorie II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category III</source>
        <translation>Kategorie III</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%L2% failed Category %1</source>
        <translation>%L2% außerhalb Kategorie %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Class %1 satisfied</source>
        <translation>Klasse %1 erfüllt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No comfort class satisfied</source>
        <translation>Keine Behaglichkeitsklasse erfüllt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operative temperature and comfort classification (DIN EN 15251)</source>
        <translation>Operative Temperatur und Behaglichkeitsklassifizierung (DIN EN 15251)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Class %1 satisfied
(with %L2% of occupancy time)</source>
        <translation>Klasse %1 erfüllt
(Nutzungszeit: %L2% des Jahres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No comfort class satisfied
(with %L1% of occupancy time)</source>
        <translation>Keine Behaglichkeitsklasse erfüllt
(Nutzungszeit: %L1% des Jahres)</translation>
    </message>
</context>
<context>
    <name>EnergyRequirementAnnualPlot</name>
    <message>
        <location filename="../../app/src/EnergyRequirementAnnualPlot.cpp" line="+22"/>
        <source>Annual Energy Consumption</source>
        <translation>Jährlicher Energieverbrauch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment</source>
        <translation>Anlagentechnik</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+39"/>
        <source>Net energy demand [kWh/m2]</source>
        <translation>Nutzenergiebedarf [kWh/m2]</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating load</source>
        <translation>Heizlast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cooling load</source>
        <translation>Kühllast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supply air cooling</source>
        <translation>Zuluftkühlung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Net energy demand [kWh]</source>
        <translation>Nutzenergiebedarf [kWh]</translation>
    </message>
</context>
<context>
    <name>EquipmentLoadModelInputWidget</name>
    <message>
        <location filename="../../app/src/EquipmentLoadModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schedule for internal gains (equipment)</source>
        <translation>Zeitplan der inneren Wärmegewinne (Geräte)</translation>
    </message>
    <message>
        <location filename="../../app/src/EquipmentLoadModelInputWidget.cpp" line="+18"/>
        <source>Equipment load</source>
        <translation>Wärmeabgabe der Geräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment load must be a value between 0 and 1000000 W/m2 (power per floor area).</source>
        <translation>Die Wärmeabgabe der Geräte muss ein Wert zwischen 0 und 1000000 W/m2 sein (Leistung je Grundfläche).</translation>
    </message>
</context>
<context>
    <name>ExportModelDialog</name>
    <message>
        <location filename="../../app/src/ExportModelDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Type</source>
        <translation>Modelltyp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orvalis simulation</source>
        <translation>Orvalis-Simulation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Modelica model (package)</source>
        <translation>Modelica-Modell (Paket)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Functional Mockup Unit (ModelExchange) Version 2.0</source>
        <translation>Functional Mockup Unit (ModelExchange) Version 2.0</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Name:</source>
        <translation>Modellname:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>FMU Connector Definitions</source>
        <translation>FMU-Schnittstellendefinitionen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Heat flow interface</source>
        <translation>Wärmestrom-Schnittstelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Hygrothermal interface</source>
        <translation>Hygrothermische Schnittstelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Liquid source import interface</source>
        <translation>Importschnittstelle für Flüssigwasserquellen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../app/src/ExportModelDialog.cpp" line="+238"/>
        <location line="+326"/>
        <source>The file &apos;%1&apos; could not be written: %2.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="-312"/>
        <source>The project file &apos;%1&apos; could not be read.</source>
        <translation>Die Projektdatei &apos;%1&apos; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+268"/>
        <source>The climate data &apos;%1&apos; of the project is not in the climate database.</source>
        <translation>Die Klimadaten &apos;%1&apos; des Projekts sind nicht in der Klimadatenbank enthalten.</translation>
    </message>
    <message>
        <location line="-264"/>
        <source>The climate data &apos;%1&apos; of the project could not be read.</source>
        <translation>Die Klimadaten &apos;%1&apos; des Projekts konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The room model of the project &apos;%1&apos; could not be set up.</source>
        <translation>Das Raummodell des Projekts &apos;%1&apos; konnte nicht aufgebaut werden.</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Model export</source>
        <translation>Modellexport</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Please select a name for the exported model!</source>
        <translation>Bitte wählen Sie einen Namen für das exportierte Modell!</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+5"/>
        <source>Error during export, see logfile for details.</source>
        <translation>Fehler beim Export, Einzelheiten finden Sie in der Protokolldatei.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Select ORVALIS project file</source>
        <translation>ORVALIS-Projektdatei wählen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ORVALIS project was exported successfully.</source>
        <translation>Das ORVALIS-Projekt wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Select export file name</source>
        <translation>Name der Exportdatei wählen</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Export of the FMU file &apos;%1&apos; completed.</source>
        <translation>Der Export der FMU-Datei &apos;%1&apos; ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="-183"/>
        <location line="+73"/>
        <source>Could not create export directory &apos;%1&apos;: %2.</source>
        <translation>Das Exportverzeichnis &apos;%1&apos; konnte nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <location line="-504"/>
        <source>The name &apos;%1&apos; is too long: it has %2 bytes, but the folder &apos;%3&apos; takes names of at most %4 bytes.</source>
        <translation>Der Name &apos;%1&apos; ist zu lang: Er hat %2 Bytes, im Ordner &apos;%3&apos; sind aber Namen von höchstens %4 Bytes möglich.</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>An FMU can carry only climate data of the standard climate database; the climate data &apos;%1&apos; of the project is not in it.</source>
        <translation>Eine FMU kann nur Klimadaten der Standard-Klimadatenbank mitführen; die Klimadaten &apos;%1&apos; des Projekts sind nicht darin enthalten.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The room model of the project &apos;%1&apos; could not be set up. The model reports:</source>
        <translation>Das Raummodell des Projekts &apos;%1&apos; konnte nicht aufgebaut werden. Das Modell meldet:</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>The name &apos;%1&apos; cannot be the name of a Modelica package: it must start with a letter or &apos;_&apos; and may hold only digits, &apos;_&apos; and the letters a to z and A to Z (no umlauts), so no blanks, dots or other characters, and it must not be a Modelica keyword such as &apos;model&apos; or &apos;package&apos;.</source>
        <translation>Der Name &apos;%1&apos; kann kein Modelica-Paket benennen: Er muss mit einem Buchstaben oder &apos;_&apos; beginnen und darf nur Ziffern, &apos;_&apos; und die Buchstaben a bis z und A bis Z (ohne Umlaute) enthalten, also keine Leerzeichen, Punkte oder anderen Zeichen, und er darf kein Modelica-Schlüsselwort wie &apos;model&apos; oder &apos;package&apos; sein.</translation>
    </message>
    <message>
        <location line="+220"/>
        <source>Replace FMU file</source>
        <translation>FMU-Datei ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; exists already. Do you want to replace it?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not create a temporary directory for the project copy: %1</source>
        <translation>Für die Projektkopie konnte kein temporäres Verzeichnis erstellt werden: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Could not write the project copy &apos;%1&apos; for the solver: %2</source>
        <translation>Die Projektkopie &apos;%1&apos; für den Solver konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The solver executable &apos;%1&apos; ended without writing the FMU file &apos;%2&apos;.</source>
        <translation>Das Solver-Programm &apos;%1&apos; wurde beendet, ohne die FMU-Datei &apos;%2&apos; zu schreiben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not start solver executable &apos;%1&apos;. For details, see log file.</source>
        <translation>Das Solver-Programm &apos;%1&apos; konnte nicht gestartet werden. Einzelheiten finden Sie in der Protokolldatei.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The export failed.</source>
        <translation>Der Export ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The solver executable &apos;%1&apos; ended with exit code %2. The export failed, for details see log file.</source>
        <translation>Das Solver-Programm &apos;%1&apos; wurde mit dem Exitcode %2 beendet. Der Export ist fehlgeschlagen, Einzelheiten finden Sie in der Protokolldatei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The solver executable &apos;%1&apos; crashed. The export failed, for details see log file.</source>
        <translation>Das Solver-Programm &apos;%1&apos; ist abgestürzt. Der Export ist fehlgeschlagen, Einzelheiten finden Sie in der Protokolldatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The solver executable &apos;%1&apos; did not finish within %2 s and was stopped. The export failed, for details see log file.</source>
        <translation>Das Solver-Programm &apos;%1&apos; wurde nicht innerhalb von %2 s fertig und wurde abgebrochen. Der Export ist fehlgeschlagen, Einzelheiten finden Sie in der Protokolldatei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The program file does not exist or cannot be executed.</source>
        <translation>Die Programmdatei existiert nicht oder kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>Export completed</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export of model &apos;%1&apos; completed.</source>
        <translation>Der Export des Modells &apos;%1&apos; ist abgeschlossen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <location filename="../../widgets/src/Pavix_FileErrorText.cpp" line="+17"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>writing there is not permitted</source>
        <translation>das Schreiben ist dort nicht erlaubt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder or file does not exist</source>
        <translation>der Ordner oder die Datei existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name belongs to a folder</source>
        <translation>der Name gehört zu einem Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file name is too long</source>
        <translation>der Dateiname ist zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldet einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the cause is unknown</source>
        <translation>die Ursache ist unbekannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FooterFrame</name>
    <message>
        <location filename="../../widgets/src/Pavix_FooterFrame.cpp" line="+57"/>
        <source>&lt;small&gt;Page %1 of %2&lt;/small&gt;</source>
        <translation>&lt;small&gt;Seite %1 von %2&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>GainLossAxisScaleDraw</name>
    <message>
        <location filename="../../app/src/GainLossAxisScaleDraw.cpp" line="+13"/>
        <source>Gains</source>
        <translation>Gewinne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Losses</source>
        <translation>Verluste</translation>
    </message>
</context>
<context>
    <name>HeatingModelInputWidget</name>
    <message>
        <location filename="../../app/src/HeatingModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum heating power [W]:</source>
        <translation>Maximale Heizleistung [W]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedule for Heating Setpoints</source>
        <translation>Zeitplan der Heizsollwerte</translation>
    </message>
    <message>
        <location filename="../../app/src/HeatingModelInputWidget.cpp" line="+21"/>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A temperature between 0 and 30 degree C.</source>
        <translation>Eine Temperatur zwischen 0 und 30 °C.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No heating</source>
        <translation>Keine Heizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating with thermostat</source>
        <translation>Heizung mit Thermostat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum power of heating in [W], must be a value between 0 and 1000000 [kW].</source>
        <translation>Maximale Heizleistung in [W], muss ein Wert zwischen 0 und 1000000 [kW] sein.</translation>
    </message>
</context>
<context>
    <name>LMP::AbstractChartModel</name>
    <message>
        <location filename="../../charts/src/Lmp_AbstractChartModel.cpp" line="+58"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>LMP::Chart</name>
    <message>
        <location filename="../../charts/src/Lmp_Chart.cpp" line="+1791"/>
        <source>Image has been copied to the clipboard.</source>
        <translation>Das Bild wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <location line="+94"/>
        <location line="+4"/>
        <source>Error applying chart style from file</source>
        <translation>Fehler beim Anwenden des Diagrammstils aus der Datei</translation>
    </message>
</context>
<context>
    <name>LMP::ChartFormatSelectionDialog</name>
    <message>
        <location filename="../../charts/src/Lmp_ChartFormatSelectionDialog.ui" line="+6"/>
        <source>Select settings to apply to current chart</source>
        <translation>Einstellungen wählen, die auf das aktuelle Diagramm angewendet werden sollen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>General chart settings</source>
        <translation>Allgemeine Diagrammeinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Legend settings</source>
        <translation>Legendeneinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>x-Axis</source>
        <translation>x-Achse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Left y-Axis</source>
        <translation>Linke y-Achse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right y-Axis</source>
        <translation>Rechte y-Achse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line styles and formatting</source>
        <translation>Linienstile und Formatierung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Color map and color legend settings</source>
        <translation>Einstellungen für Farbskala und Farblegende</translation>
    </message>
</context>
<context>
    <name>LMP::ColorEditWidget</name>
    <message>
        <location filename="../../charts/src/Lmp_ColorEditWidget.cpp" line="+63"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>LMP::ColorMapEditWidget</name>
    <message>
        <location filename="../../charts/src/Lmp_ColorMapEditWidget.ui" line="+10"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Value Range</source>
        <translation>Wertebereich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate Global Min/Max</source>
        <translation>Globales Min/Max berechnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit Color Map</source>
        <translation>Farbskala bearbeiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intervals in color map:</source>
        <translation>Intervalle der Farbskala:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate color map</source>
        <translation>Farbskala erzeugen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new color map will be generated using HSV between first and last color.</source>
        <translation>Die neue Farbskala wird im HSV-Farbraum zwischen der ersten und der letzten Farbe erzeugt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invert colormap</source>
        <translation>Farbskala umkehren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Load Color Map...</source>
        <translation>Farbskala laden...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Color Map...</source>
        <translation>Farbskala speichern...</translation>
    </message>
    <message>
        <location filename="../../charts/src/Lmp_ColorMapEditWidget.cpp" line="+331"/>
        <location line="+35"/>
        <source>Select Color Map File</source>
        <translation>Farbskalendatei wählen</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Color map files (*.grcolormap);;All files (*.*)</source>
        <translation>Farbskalendateien (*.grcolormap);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+35"/>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Error reading color map from file. See logfile &apos;%1&apos; for details.</source>
        <translation>Fehler beim Lesen der Farbskala aus der Datei. Einzelheiten stehen in der Protokolldatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>This preset is currently unused. You may save a color map in directory %1 to fill this slot.</source>
        <translation>Diese Vorlage ist noch nicht belegt. Speichern Sie eine Farbskala im Verzeichnis %1, um diesen Platz zu belegen.</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Cannot write color map file &apos;%1&apos;: %2.</source>
        <translation>Die Farbskalendatei &apos;%1&apos; kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>LMP::Export2BitmapWidget</name>
    <message>
        <location filename="../../charts/src/Lmp_Export2BitmapWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Resolution [dpi]:</source>
        <translation>Auflösung [dpi]:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Size [pixel]:</source>
        <translation>Größe [Pixel]:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Size [mm]:</source>
        <translation>Größe [mm]:</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Scale plot items/fonts with resolution</source>
        <translation>Diagrammelemente/Schriften mit der Auflösung skalieren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Preview in original size</source>
        <translation>Vorschau in Originalgröße</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>labelPreviewUnscaled</source>
        <translation>labelPreviewUnscaled</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scaled preview image</source>
        <translation>Skaliertes Vorschaubild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>labelPreviewScaled</source>
        <translation>labelPreviewScaled</translation>
    </message>
    <message>
        <location filename="../../charts/src/Lmp_Export2BitmapWidget.cpp" line="+64"/>
        <source>A positive number is required.</source>
        <translation>Eine positive Zahl ist erforderlich.</translation>
    </message>
    <message>
        <location line="+89"/>
        <location line="+5"/>
        <source>Bitmap too large to preview.</source>
        <translation>Die Bitmap ist für eine Vorschau zu groß.</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+12"/>
        <location line="+6"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Error writing file &apos;%1&apos;: images in the format &apos;%2&apos; cannot be written here.</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;: Bilder im Format &apos;%2&apos; können hier nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error writing file &apos;%1.</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Image has been copied to the clipboard.</source>
        <translation>Das Bild wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>LMP::Export2VectorWidget</name>
    <message>
        <location filename="../../charts/src/Lmp_Export2VectorWidget.ui" line="+6"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Size (width/height) [mm]:</source>
        <translation>Größe (Breite/Höhe) [mm]:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Last used plot dimensions:</source>
        <translation>Zuletzt verwendete Diagrammabmessungen:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Use data reduction during export</source>
        <translation>Datenreduktion beim Export verwenden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Paint chart background (no transparency)</source>
        <translation>Diagrammhintergrund zeichnen (keine Transparenz)</translation>
    </message>
    <message>
        <location filename="../../charts/src/Lmp_Export2VectorWidget.cpp" line="+54"/>
        <location line="+1"/>
        <source>A positive number is required.</source>
        <translation>Eine positive Zahl ist erforderlich.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <location line="+144"/>
        <source>Export chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dimensions too large!</source>
        <translation>Die Abmessungen sind zu groß!</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+10"/>
        <location line="+11"/>
        <location line="+6"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Invalid graphics dimensions</source>
        <translation>Ungültige Grafikabmessungen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>EMF export is not available on this platform.</source>
        <translation>Der EMF-Export ist auf dieser Plattform nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unsupported vector graphics format &apos;%1&apos;.</source>
        <translation>Nicht unterstütztes Vektorgrafikformat &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Error writing file &apos;%1&apos;.</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Data has been copied to the clipboard.</source>
        <translation>Die Daten wurden in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>LMP::ExportDialog</name>
    <message>
        <location filename="../../charts/src/Lmp_ExportDialog.ui" line="+6"/>
        <source>Export chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Components of the exported chart</source>
        <translation>Bestandteile des exportierten Diagramms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Canvas frame</source>
        <translation>Rahmen der Zeichenfläche</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Canvas background</source>
        <translation>Hintergrund der Zeichenfläche</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vector graphics</source>
        <translation>Vektorgrafik</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export to file...</source>
        <translation>In Datei exportieren...</translation>
    </message>
    <message>
        <location filename="../../charts/src/Lmp_ExportDialog.cpp" line="+166"/>
        <source>PNG (*.png);;Bitmap (*.bmp);;Gif (*.gif);;JPeg(*.jpg)</source>
        <translation>PNG (*.png);;Bitmap (*.bmp);;Gif (*.gif);;JPeg(*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF (*.pdf);;SVG (*.svg);;EMF (*.emf)</source>
        <translation>PDF (*.pdf);;SVG (*.svg);;EMF (*.emf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select export filename</source>
        <translation>Name der Exportdatei wählen</translation>
    </message>
</context>
<context>
    <name>LMP::ExportFile</name>
    <message>
        <location filename="../../charts/src/Lmp_ExportFile.cpp" line="+40"/>
        <source>Error writing file &apos;%1&apos;: %2.</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>ListedItemsNote</name>
    <message>
        <location filename="../../app/src/ListedItemsNote.cpp" line="-19"/>
        <source>and %1 more (all of them under Details)</source>
        <translation>und %1 weitere (alle unter „Details“)</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <location filename="../../model/src/MV_Material.cpp" line="+115"/>
        <source>The sorption isotherm of material &apos;%1&apos; cannot be set up from its points.</source>
        <translation>Die Sorptionsisotherme des Materials &apos;%1&apos; lässt sich aus ihren Punkten nicht aufstellen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sorption isotherm of material &apos;%1&apos; cannot be used: its moisture content must rise with the relative humidity.</source>
        <translation>Die Sorptionsisotherme des Materials &apos;%1&apos; ist nicht verwendbar: Ihr Feuchtegehalt muss mit der relativen Feuchte steigen.</translation>
    </message>
    <message>
        <location line="+211"/>
        <source>The storage point &apos;%1&apos; of material &apos;%2&apos; lies at %3 % relative humidity, outside 0 to 100 %: a sorption isotherm ends at saturation, whose moisture content is &apos;wsat&apos;.</source>
        <translation>Der Speicherpunkt &apos;%1&apos; des Materials &apos;%2&apos; liegt bei %3 % relativer Feuchte, außerhalb von 0 bis 100 %: Eine Sorptionsisotherme endet bei Sättigung, deren Feuchtegehalt &apos;wsat&apos; angibt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Invalid sorption isotherm data for material for material name &apos;%1&apos;.</source>
        <translation>Ungültige Daten der Sorptionsisotherme für das Material &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>MaterialCategory</name>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialCategory.cpp" line="+10"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+27"/>
        <source>Coating</source>
        <translation>Beschichtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Plaster and mortar</source>
        <translation>Putze und Mörtel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Building brick</source>
        <translation>Mauersteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Natural stones</source>
        <translation>Natursteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Concrete containing building materials</source>
        <translation>Betonhaltige Baustoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Insulation materials</source>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Building boards</source>
        <translation>Bauplatten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Natural materials</source>
        <translation>Naturbaustoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Soil</source>
        <translation>Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Cladding panels and ceramic tiles</source>
        <translation>Bekleidungsplatten und Fliesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Foils and waterproofing products</source>
        <translation>Folien und Abdichtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Miscellaneous</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>MaterialDBWidget</name>
    <message>
        <location filename="../../app/src/MaterialDBWidget.cpp" line="+37"/>
        <source>Another program window deleted the material &apos;%1&apos; [Id %2] that was shown here.</source>
        <translation>Ein anderes Programmfenster hat das hier gezeigte Material &apos;%1&apos; [Id %2] gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program window kept the material &apos;%1&apos; [Id %2] that was deleted here (it was still editing or using it): it is back in the user database.</source>
        <translation>Ein anderes Programmfenster hat das hier gelöschte Material &apos;%1&apos; [Id %2] behalten (es bearbeitete oder verwendete es noch): Es ist wieder in der Benutzerdatenbank.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Adds a new material.</source>
        <translation>Fügt ein neues Material hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected material.</source>
        <translation>Entfernt das ausgewählte Material.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the currently selected material.</source>
        <translation>Kopiert das ausgewählte Material.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
</context>
<context>
    <name>MaterialEditWidget</name>
    <message>
        <location filename="../../app/src/MaterialEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Material properties</source>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Density [kg/m3]:</source>
        <translation>Rohdichte [kg/m3]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Heat capacity [J/kgK]:</source>
        <translation>Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Thermal Conductivity [W/mK]:</source>
        <translation>Wärmeleitfähigkeit [W/mK]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PCM Latent Heat [kJ/kg]:</source>
        <translation>PCM-Schmelzwärme [kJ/kg]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PCM Melting Point [°C]:</source>
        <translation>PCM-Schmelzpunkt [°C]:</translation>
    </message>
    <message>
        <location filename="../../app/src/MaterialEditWidget.cpp" line="+20"/>
        <source>Specific heat capacity must be a value between 1 and 10000 J/kgK.</source>
        <translation>Die spezifische Wärmekapazität muss ein Wert zwischen 1 und 10000 J/kgK sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass density must be a value &gt; 1 and &lt;= 100000 kg/m3.</source>
        <translation>Die Rohdichte muss ein Wert &gt; 1 und &lt;= 100000 kg/m3 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal conductivity must be a value &gt;= 1e-6 and &lt;= 1000 W/mK.</source>
        <translation>Die Wärmeleitfähigkeit muss ein Wert &gt;= 1e-6 und &lt;= 1000 W/mK sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latent heat of PCM must be a value &gt;= 0 and &lt;= 350 kJ/kg.</source>
        <translation>Die Schmelzwärme des PCM muss ein Wert &gt;= 0 und &lt;= 350 kJ/kg sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melting point of PCM must be a value &gt;= 0 and &lt;= 100 degree C.</source>
        <translation>Der Schmelzpunkt des PCM muss ein Wert &gt;= 0 und &lt;= 100 °C sein.</translation>
    </message>
</context>
<context>
    <name>MaterialSelectorDialog</name>
    <message>
        <location filename="../../app/src/MaterialSelectorDialog.ui" line="+14"/>
        <location filename="../../app/src/MaterialSelectorDialog.cpp" line="+83"/>
        <source>Select Material</source>
        <translation>Material auswählen</translation>
    </message>
</context>
<context>
    <name>MaterialTransfer</name>
    <message>
        <location filename="../../app/src/MaterialTransfer.cpp" line="+45"/>
        <source>Data source: %1
</source>
        <translation>Datenquelle: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No moisture transport.</source>
        <translation>Kein Feuchtetransport.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Moisture transport.
</source>
        <translation>Feuchtetransport.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>µ= %1
</source>
        <translation>µ= %1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorption isotherm.
</source>
        <translation>Sorptionsisotherme.
</translation>
    </message>
</context>
<context>
    <name>MechanicalVentilationInputWidget</name>
    <message>
        <location filename="../../app/src/MechanicalVentilationInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Heat recovery efficiency [%]:</source>
        <translation>Wirkungsgrad der Wärmerückgewinnung [%]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Room temperature setpoint to disable heat recovery [°C]:</source>
        <translation>Raumtemperatur zum Abschalten der Wärmerückgewinnung [°C]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Supply temperature [°C]:</source>
        <translation>Zulufttemperatur [°C]:</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>If room air temperature is above this setpoint temperature, the heat recovery is bypassed (needed for summer mechanical cooling case).</source>
        <translation>Liegt die Raumlufttemperatur über diesem Sollwert, wird die Wärmerückgewinnung umgangen (nötig für die mechanische Kühlung im Sommer).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Max. supply flow rate [m3/h]:</source>
        <translation>Max. Zuluftvolumenstrom [m3/h]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location filename="../../app/src/MechanicalVentilationInputWidget.cpp" line="+25"/>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A temperature between -80 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen -80 und 100 °C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air flow rate</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Supply temperature must be a temperature in the range of -80 to 100 degree C.</source>
        <translation>Die Zulufttemperatur muss im Bereich von -80 bis 100 °C liegen.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The volumetric flow rate must be a value between 0 and 100000 m3/h.</source>
        <translation>Der Volumenstrom muss ein Wert zwischen 0 und 100000 m3/h sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Supply flow rate must be a value &gt;= 0 and &lt; 10000000 m3/h.</source>
        <translation>Der Zuluftvolumenstrom muss ein Wert &gt;= 0 und &lt; 10000000 m3/h sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency of heat recovery system must be a percentage (0 to 100 %).</source>
        <translation>Der Wirkungsgrad der Wärmerückgewinnung muss ein Prozentwert sein (0 bis 100 %).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (-80 to 100 degree C).</source>
        <translation>Sollwert der Wärmerückgewinnung: liegt die Raumtemperatur über diesem Sollwert, wird die Wärmerückgewinnung abgeschaltet (-80 bis 100 °C).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No mechanical ventilation</source>
        <translation>Keine mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical ventilation (heat recovery possible)</source>
        <translation>Mechanische Lüftung (Wärmerückgewinnung möglich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow rate controlled ventilation (no moisture)</source>
        <translation>Volumenstromgeregelte Lüftung (ohne Feuchte)</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Schedule for air flow rates</source>
        <translation>Zeitplan der Luftvolumenströme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schedule for set points</source>
        <translation>Zeitplan der Sollwerte</translation>
    </message>
</context>
<context>
    <name>MoistureLoadInputWidget</name>
    <message>
        <location filename="../../app/src/MoistureLoadInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schedule for moisture load</source>
        <translation>Zeitplan der Feuchtelast</translation>
    </message>
    <message>
        <location filename="../../app/src/MoistureLoadInputWidget.cpp" line="+18"/>
        <source>Moisture load</source>
        <translation>Feuchtelast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moisture load must be a value between 0 and 100000 g/h.</source>
        <translation>Die Feuchtelast muss ein Wert zwischen 0 und 100000 g/h sein.</translation>
    </message>
</context>
<context>
    <name>MoistureLoads</name>
    <message>
        <location filename="../../model/src/MV_MoistureLoads.cpp" line="+10"/>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>MoistureLoadsHourlyPlot</name>
    <message>
        <location filename="../../app/src/MoistureLoadsHourlyPlot.cpp" line="+29"/>
        <source>Moisture loads &lt;small&gt;(hourly samples, sources to room are positive, losses to ambient are negative)&lt;/small&gt;</source>
        <translation>Feuchtelasten &lt;small&gt;(Stundenwerte, Quellen in den Raum sind positiv, Verluste an die Umgebung negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Moisture load [g/h]</source>
        <translation>Feuchtelast [g/h]</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+19"/>
        <source>[g/h]</source>
        <translation>[g/h]</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Total vapor flux - surface</source>
        <translation>Gesamter Dampfstrom - Oberflächen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moisture loads - mechanical ventilation</source>
        <translation>Feuchtelasten - mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moisture loads - natural ventilation</source>
        <translation>Feuchtelasten - natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Moisture load (%1 page)</source>
        <translation>Feuchtelast (Seite %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dehumidification load due to cooling</source>
        <translation>Entfeuchtungslast durch Kühlung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Moisture load [g/m2h]</source>
        <translation>Feuchtelast [g/m2h]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[g/m2h]</source>
        <translation>[g/m2h]</translation>
    </message>
</context>
<context>
    <name>MonthAxisScaleDraw</name>
    <message>
        <location filename="../../app/src/MonthAxisScaleDraw.cpp" line="+9"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>MorvaneModel</name>
    <message>
        <location filename="../../model/src/MV_MorvaneModel.cpp" line="+129"/>
        <source>Room volume must not be negative or zero.</source>
        <translation>Das Raumvolumen muss größer als null sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Room volume (floor area times height) must be a finite number.</source>
        <translation>Das Raumvolumen (Grundfläche mal Höhe) muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Heat capacity of the additional mass must not be negative.</source>
        <translation>Die Wärmekapazität der zusätzlichen Masse darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Currently selected climate data has (partly) invalid/missing temperature data.</source>
        <translation>Die gewählten Klimadaten haben (teilweise) ungültige oder fehlende Temperaturwerte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently selected climate data has (partly) invalid/missing direction radiation data.</source>
        <translation>Die gewählten Klimadaten haben (teilweise) ungültige oder fehlende Werte der Direktstrahlung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently selected climate data has (partly) invalid/missing diffuse radiation data.</source>
        <translation>Die gewählten Klimadaten haben (teilweise) ungültige oder fehlende Werte der Diffusstrahlung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currently selected climate data has (partly) invalid/missing relative humidity data.</source>
        <translation>Die gewählten Klimadaten haben (teilweise) ungültige oder fehlende Werte der relativen Feuchte.</translation>
    </message>
    <message>
        <location filename="../../model/src/MV_DetailedRoomModel.cpp" line="+93"/>
        <source>The U-value %1 W/m2K of the window of wall #%2 is higher than its surface resistances R_ui and R_ue allow; the detailed room model takes a glazing resistance of %3 m2K/W.</source>
        <translation>Der U-Wert %1 W/m2K des Fensters von Wand Nr. %2 ist höher, als seine Wärmeübergangswiderstände R_ui und R_ue zulassen; das detaillierte Raummodell rechnet mit einem Wärmedurchlasswiderstand der Verglasung von %3 m2K/W.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../model/src/MV_MorvaneModel.cpp" line="+27"/>
        <source>Error initializing structural shading for construction/wall #%1</source>
        <translation>Fehler beim Initialisieren der baulichen Verschattung von Bauteil/Wand Nr. %1</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Room model: detailed; sky radiation from the climate file&apos;s long-wave counter radiation.</source>
        <translation>Raummodell: detailliert; Himmelsstrahlung aus der langwelligen Gegenstrahlung der Klimadatei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Room model: detailed; the climate file has no long-wave counter radiation, sky radiation from the clear-sky emissivity of Berdahl and Martin (air temperature and humidity).</source>
        <translation>Raummodell: detailliert; die Klimadatei hat keine langwellige Gegenstrahlung, Himmelsstrahlung aus dem Emissionsgrad des klaren Himmels nach Berdahl und Martin (Lufttemperatur und Feuchte).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Room model: detailed; the climate file has neither long-wave counter radiation nor humidity, sky radiation from the clear-sky emissivity of Swinbank (air temperature).</source>
        <translation>Raummodell: detailliert; die Klimadatei hat weder langwellige Gegenstrahlung noch Feuchte, Himmelsstrahlung aus dem Emissionsgrad des klaren Himmels nach Swinbank (Lufttemperatur).</translation>
    </message>
    <message>
        <location filename="../../model/src/MV_MorvaneModel.cpp" line="+13"/>
        <source>Wall and window area of wall #%1 must be finite numbers.</source>
        <translation>Wand- und Fensterfläche von Wand Nr. %1 müssen endliche Zahlen sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adsorption coefficient of wall #%1 is negative but must be &gt;= 0!</source>
        <translation>Der Absorptionsgrad von Wand Nr. %1 ist negativ, er muss &gt;= 0 sein!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convective heat transfer coefficient R_ue of wall #%1 is negative or zero but must be &gt; 0!</source>
        <translation>Der Wärmeübergangswiderstand R_se von Wand Nr. %1 ist negativ oder null, er muss &gt; 0 sein!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convective heat transfer coefficient R_ui of wall #%1 is negative or zero but must be &gt; 0!</source>
        <translation>Der Wärmeübergangswiderstand R_si von Wand Nr. %1 ist negativ oder null, er muss &gt; 0 sein!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Window area of wall #%1 must not be negative.</source>
        <translation>Die Fensterfläche von Wand Nr. %1 darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 constructions defined.</source>
        <translation>%1 Bauteile definiert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Construction type with Id &apos;%1&apos; not defined.</source>
        <translation>Der Konstruktionstyp mit der Id &apos;%1&apos; ist nicht definiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initializing construction #%1.</source>
        <translation>Bauteil Nr. %1 wird initialisiert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Window type with Id &apos;%1&apos; not defined.</source>
        <translation>Der Fenstertyp mit der Id &apos;%1&apos; ist nicht definiert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shading type with Id &apos;%1&apos; not defined.</source>
        <translation>Der Sonnenschutz mit der Id &apos;%1&apos; ist nicht definiert.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Error initializing construction with Id &apos;%1&apos;.</source>
        <translation>Fehler beim Initialisieren der Konstruktion mit der Id &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Construction type with Id &apos;%1&apos; has no layers.</source>
        <translation>Der Konstruktionstyp mit der Id &apos;%1&apos; hat keine Schichten.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The wall areas of the room add up to more than the largest number.</source>
        <translation>Die Wandflächen des Raums ergeben zusammen mehr als die größte Zahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Setting constructions finished.</source>
        <translation>Die Bauteile sind eingerichtet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Moisture balance enabled.</source>
        <translation>Die Feuchtebilanz ist eingeschaltet.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Initial room temperature must be above absolute zero.</source>
        <translation>Die Anfangstemperatur des Raums muss über dem absoluten Nullpunkt liegen.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Room model: standard.</source>
        <translation>Raummodell: Standard.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Initial conditions calculated.</source>
        <translation>Die Anfangsbedingungen sind berechnet.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Referenced climate data file &apos;%1&apos; does not exists.</source>
        <translation>Die angegebene Klimadatei &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unsupported format of climate data file &apos;%1&apos;.</source>
        <translation>Das Format der Klimadatei &apos;%1&apos; wird nicht unterstützt.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Error reading temperature spline from KVD file &apos;%1&apos; and for construction with ID %2.</source>
        <translation>Fehler beim Lesen des Temperaturverlaufs aus der KVD-Datei &apos;%1&apos; für die Konstruktion mit der ID %2.</translation>
    </message>
    <message>
        <location filename="../../model/src/MV_FMUExport.cpp" line="+165"/>
        <source>Creating FMU export directory for package: &apos;%1&apos;</source>
        <translation>Das Exportverzeichnis der FMU wird erstellt: &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot create directory: &apos;%1&apos;</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot copy library: &apos;%1&apos;</source>
        <translation>Die Bibliothek &apos;%1&apos; kann nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Cannot copy project file: &apos;%1&apos;</source>
        <translation>Die Projektdatei &apos;%1&apos; kann nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+78"/>
        <location filename="../../model/src/MV_MorvaneModel.cpp" line="+8"/>
        <source>Reading project file: %1</source>
        <translation>Die Projektdatei wird gelesen: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot read project file: &apos;%1&apos;</source>
        <translation>Die Projektdatei &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid climate file path &apos;%1&apos;: it must be relative to the climate database and must not contain &apos;..&apos;.</source>
        <translation>Ungültiger Pfad der Klimadatei &apos;%1&apos;: Er muss relativ zur Klimadatenbank sein und darf kein &apos;..&apos; enthalten.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot copy climate file: &apos;%1&apos;</source>
        <translation>Die Klimadatei &apos;%1&apos; kann nicht kopiert werden.</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+6"/>
        <source>Cannot create FMU archive: &apos;%1&apos;</source>
        <translation>Das FMU-Archiv &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Created &apos;%1&apos;</source>
        <translation>&apos;%1&apos; ist erstellt.</translation>
    </message>
    <message>
        <location filename="../../model/src/MV_MorvaneModelInterface.cpp" line="+90"/>
        <source>Unknowns in walls = &apos;%1&apos;.</source>
        <translation>Unbekannte in den Wänden = &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total number of unknowns = &apos;%1&apos;.</source>
        <translation>Anzahl der Unbekannten insgesamt = &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Room air above saturation: the relative humidity reached %1 % on %2 at %3. The room model does not condense water out of the room air, so values above 100 % are not physical. An air change (infiltration, natural or mechanical ventilation) or dehumidification by the cooling model helps.</source>
        <translation>Raumluft über der Sättigung: Die relative Feuchte erreichte %1 % am %2 um %3. Das Raummodell scheidet kein Wasser aus der Raumluft aus, Werte über 100 % sind daher nicht physikalisch. Abhilfe schafft ein Luftwechsel (Infiltration, natürliche oder mechanische Lüftung) oder die Entfeuchtung durch das Kühlmodell.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The room has a moisture source but neither an air change (infiltration, natural or mechanical ventilation) nor dehumidification by the cooling model: its moisture can leave only through the constructions.</source>
        <translation>Der Raum hat eine Feuchtequelle, aber weder einen Luftwechsel (Infiltration, natürliche oder mechanische Lüftung) noch eine Entfeuchtung durch das Kühlmodell: Seine Feuchte kann nur über die Bauteile entweichen.</translation>
    </message>
    <message>
        <location filename="../../model/src/MV_ModelicaTemplates.cpp" line="+222"/>
        <source>The Modelica package export writes only the standard room model; the project uses the detailed room model (advanced settings, &apos;Room model&apos;).</source>
        <translation>Der Export als Modelica-Paket schreibt nur das Standard-Raummodell; das Projekt verwendet das detaillierte Raummodell (Erweiterte Einstellungen, „Raummodell“).</translation>
    </message>
</context>
<context>
    <name>MorvaneModelFMU</name>
    <message>
        <location filename="../../model/src/MV_MorvaneModelFMU.cpp" line="+59"/>
        <source>Error during model initialization.</source>
        <translation>Fehler bei der Initialisierung des Modells.</translation>
    </message>
</context>
<context>
    <name>MorvaneReportPageWidget</name>
    <message>
        <location filename="../../app/src/MorvaneReportPageWidget.cpp" line="+40"/>
        <source>Report sections</source>
        <translation>Berichtsabschnitte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annual heating and cooling loads</source>
        <translation>Jährliche Heiz- und Kühllasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Component heat flows</source>
        <translation>Wärmeströme der Bauteile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other room heat loads</source>
        <translation>Weitere Wärmelasten des Raums</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature plot</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Result options</source>
        <translation>Ergebnisoptionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overtemperature hours (+ 2K)</source>
        <translation>Übertemperaturgradstunden (+ 2K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overtemperature hours (+ 4K)</source>
        <translation>Übertemperaturgradstunden (+ 4K)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overtemperature table</source>
        <translation>Übertemperaturtabelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start temperature [°C]</source>
        <translation>Starttemperatur [°C]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overtemperature chart</source>
        <translation>Übertemperaturdiagramm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room data</source>
        <translation>Raumdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Components</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Component details</source>
        <translation>Bauteildetails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inner loads</source>
        <translation>Innere Lasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading</source>
        <translation>Sonnenschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passive cooling</source>
        <translation>Passive Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project remarks</source>
        <translation>Projektbemerkungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ventilation charts</source>
        <translation>Lüftungsdiagramme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yearly chart</source>
        <translation>Jahresdiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coldest week</source>
        <translation>Kälteste Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hottest week</source>
        <translation>Heißeste Woche</translation>
    </message>
</context>
<context>
    <name>MorvaneSolver</name>
    <message>
        <location filename="../../morvanesolver/src/main.cpp" line="+330"/>
        <source>Could not write the FMU &apos;%1&apos;; the messages above say why.</source>
        <translation>Die FMU &apos;%1&apos; konnte nicht geschrieben werden; die Meldungen darüber sagen, warum.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write the Modelica package &apos;%1&apos;; the messages above say why.</source>
        <translation>Das Modelica-Paket &apos;%1&apos; konnte nicht geschrieben werden; die Meldungen darüber sagen, warum.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not write the FMU &apos;%1&apos;: could not write &apos;%2&apos;: %3.</source>
        <translation>Die FMU &apos;%1&apos; konnte nicht geschrieben werden: &apos;%2&apos; konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write the Modelica package &apos;%1&apos;: could not write &apos;%2&apos;: %3.</source>
        <translation>Das Modelica-Paket &apos;%1&apos; konnte nicht geschrieben werden: &apos;%2&apos; konnte nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Could not export the project &apos;%1&apos; as FMU:</source>
        <translation>Das Projekt &apos;%1&apos; konnte nicht als FMU exportiert werden:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not export the project &apos;%1&apos; as Modelica package:</source>
        <translation>Das Projekt &apos;%1&apos; konnte nicht als Modelica-Paket exportiert werden:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>An FMU can carry only climate data of the standard climate database; the climate data &apos;%1&apos; of the project is not in it.</source>
        <translation>Eine FMU kann nur Klimadaten der Standard-Klimadatenbank mitführen; die Klimadaten &apos;%1&apos; des Projekts sind nicht darin enthalten.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>The file name &apos;%1&apos; gives no package name (the part before its first dot).</source>
        <translation>Der Dateiname &apos;%1&apos; ergibt keinen Paketnamen (den Teil vor seinem ersten Punkt).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid Modelica package name &apos;%1&apos; of the file &apos;%2&apos;: it must start with a letter or &apos;_&apos;, hold only letters, digits and &apos;_&apos; and not be a Modelica keyword.</source>
        <translation>Ungültiger Modelica-Paketname &apos;%1&apos; der Datei &apos;%2&apos;: Er muss mit einem Buchstaben oder &apos;_&apos; beginnen, darf nur Buchstaben, Ziffern und &apos;_&apos; enthalten und kein Modelica-Schlüsselwort sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>writing the Modelica package &apos;%1&apos; of the project &apos;%2&apos;.</source>
        <translation>das Modelica-Paket &apos;%1&apos; des Projekts &apos;%2&apos; wird geschrieben.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the Modelica package &apos;%1&apos; is complete.</source>
        <translation>das Modelica-Paket &apos;%1&apos; ist vollständig.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>writing the FMU &apos;%1&apos; of the project &apos;%2&apos;.</source>
        <translation>die FMU &apos;%1&apos; des Projekts &apos;%2&apos; wird geschrieben.</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>simulated day %1 of %2</source>
        <translation>simulierter Tag %1 von %2</translation>
    </message>
    <message>
        <location line="+188"/>
        <source>The results folder &apos;%1&apos; is not empty; --overwrite replaces the results of an earlier run in it.</source>
        <translation>Der Ergebnisordner &apos;%1&apos; ist nicht leer; --overwrite ersetzt die Ergebnisse einer früheren Berechnung darin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The results folder &apos;%1&apos; holds &apos;%2&apos;, which is no result of a run; it is not replaced.</source>
        <translation>Der Ergebnisordner &apos;%1&apos; enthält &apos;%2&apos;, das kein Ergebnis einer Berechnung ist; er wird nicht ersetzt.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the results of &apos;%1&apos; are in &apos;%2&apos;.</source>
        <translation>die Ergebnisse von &apos;%1&apos; liegen in &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Unexpected error: %1</source>
        <translation>Unerwarteter Fehler: %1</translation>
    </message>
</context>
<context>
    <name>NaturalVentilationModelInputWidget</name>
    <message>
        <location filename="../../app/src/NaturalVentilationModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+62"/>
        <source>Base ventilation rate [1/h]:</source>
        <translation>Grundluftwechsel [1/h]:</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Min. room temperature [°C]: </source>
        <translation>Min. Raumtemperatur [°C]: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Defaults:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Residential</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Commercial</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Base ventilation rate (nighttime) [1/h]:</source>
        <translation>Grundluftwechsel (nachts) [1/h]:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Occupancy time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Increased daytime ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Min. room temperature [°C]:</source>
        <translation>Min. Raumtemperatur [°C]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+40"/>
        <source>Temperature difference [K]:</source>
        <translation>Temperaturdifferenz [K]:</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Increased nighttime ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Temperature set point [°C]:</source>
        <translation>Temperatursollwert [°C]:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Schedule for air change rates</source>
        <translation>Zeitplan der Luftwechselraten</translation>
    </message>
    <message>
        <location filename="../../app/src/NaturalVentilationModelInputWidget.cpp" line="+43"/>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An air change rate (air changes per hour) must be a value between 0 and 1000 1/h.</source>
        <translation>Eine Luftwechselrate (Luftwechsel je Stunde) muss ein Wert zwischen 0 und 1000 1/h sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No natural ventilation</source>
        <translation>Keine natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predefined</source>
        <translation>Vorgegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User-controlled</source>
        <translation>Nutzergesteuert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage time depending</source>
        <translation>Abhängig von der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ventilation rate (air changes per hour) must be a value between 0 and 5000 1/h.</source>
        <translation>Die Lüftungsrate (Luftwechsel je Stunde) muss ein Wert zwischen 0 und 5000 1/h sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature must be in range -20 and 80 degree C.</source>
        <translation>Die Temperatur muss zwischen -20 und 80 °C liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature difference must be in range 0 and 40 degree K.</source>
        <translation>Die Temperaturdifferenz muss zwischen 0 und 40 K liegen.</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Start time must not be later than end time.</source>
        <translation>Die Anfangszeit darf nicht nach der Endzeit liegen.</translation>
    </message>
</context>
<context>
    <name>OccupancyLoadModelInputWidget</name>
    <message>
        <location filename="../../app/src/OccupancyLoadModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thermal load per person [W/Person]:</source>
        <translation>Wärmeabgabe je Person [W/Person]:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Schedule for Occupancy </source>
        <translation>Zeitplan der Belegung </translation>
    </message>
    <message>
        <location filename="../../app/src/OccupancyLoadModelInputWidget.cpp" line="+22"/>
        <source>Occupancy</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of occupants</source>
        <translation>Anzahl der Personen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of persons in room must be &gt;= 0 and &lt;= 100.</source>
        <translation>Die Anzahl der Personen im Raum muss &gt;= 0 und &lt;= 100 sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rate of heat emission per person in [W/Person], must be a value between 0 and 3500 [W/Person].</source>
        <translation>Wärmeabgabe je Person in [W/Person], muss ein Wert zwischen 0 und 3500 [W/Person] sein.</translation>
    </message>
</context>
<context>
    <name>OutputManager</name>
    <message>
        <location filename="../../model/src/MV_OutputManager.cpp" line="+630"/>
        <source>d MMMM</source>
        <comment>date format of a day of the simulated year</comment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of year %2</source>
        <translation>%1 des %2. Jahres</translation>
    </message>
</context>
<context>
    <name>PanelButton</name>
    <message>
        <location filename="../../widgets/src/Pavix_PanelButton.cpp" line="+45"/>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
</context>
<context>
    <name>Pavix::AutoUpdateDialog</name>
    <message>
        <location filename="../../widgets/src/Pavix_AutoUpdateDialog.ui" line="+14"/>
        <source>Software update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A new software version is available</source>
        <translation>Eine neue Softwareversion ist verfügbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+26"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Download update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Skip update...</source>
        <translation>Aktualisierung überspringen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_AutoUpdateDialog.cpp" line="+80"/>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+30"/>
        <location line="+41"/>
        <source>Download error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+30"/>
        <source>Couldn&apos;t download the update.</source>
        <translation>Die Aktualisierung konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+26"/>
        <location line="+12"/>
        <source>Download complete</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+26"/>
        <source>The update installer could not be stored on the machine, possibly through access restrictions. Please download and install the update manually.</source>
        <translation>Das Installationsprogramm der Aktualisierung konnte nicht auf dem Rechner gespeichert werden, möglicherweise wegen fehlender Zugriffsrechte. Bitte laden Sie die Aktualisierung selbst herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Replace file</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 exists already. Would you like to replace it?</source>
        <translation>Die Datei %1 existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The software updater has downloaded the new software package in %1.</source>
        <translation>Das neue Softwarepaket wurde nach %1 heruntergeladen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Skip update</source>
        <translation>Aktualisierung überspringen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to skip this update and and not be reminded again for this version?</source>
        <translation>Möchten Sie diese Aktualisierung überspringen und für diese Version nicht mehr daran erinnert werden?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The update installer could not be stored as &apos;%1&apos;: %2. Please download and install the update manually.</source>
        <translation>Das Installationsprogramm der Aktualisierung konnte nicht als &apos;%1&apos; gespeichert werden: %2. Bitte laden Sie die Aktualisierung selbst herunter und installieren Sie sie.</translation>
    </message>
</context>
<context>
    <name>Pavix::AutoUpdater</name>
    <message>
        <location filename="../../widgets/src/Pavix_AutoUpdater.cpp" line="+132"/>
        <location line="+83"/>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+83"/>
        <source>Could not retrieve update information.</source>
        <translation>Die Informationen zur Aktualisierung konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>No update available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is currently no update available for this software and platform/OS.</source>
        <translation>Für diese Software und diese Plattform bzw. dieses Betriebssystem ist derzeit keine Aktualisierung verfügbar.</translation>
    </message>
</context>
<context>
    <name>Pavix::BrowseFilenameWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_BrowseFilenameWidget.cpp" line="+74"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>Select filename</source>
        <translation>Dateinamen wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
</context>
<context>
    <name>Pavix::ColorEditWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_ColorEditWidget.cpp" line="+34"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Pavix::ComboBoxCountries</name>
    <message>
        <location filename="../../widgets/src/Pavix_ComboBoxCountries.cpp" line="+25"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
</context>
<context>
    <name>Pavix::ConstructionGraphicsSceneBase</name>
    <message>
        <location filename="../../widgets/src/Pavix_ConstructionGraphicsSceneBase.cpp" line="+74"/>
        <source>Layer widths in [%1]</source>
        <translation>Schichtdicken in [%1]</translation>
    </message>
</context>
<context>
    <name>Pavix::ConstructionView</name>
    <message>
        <location filename="../../widgets/src/Pavix_ConstructionView.cpp" line="+321"/>
        <source>Construction Sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
</context>
<context>
    <name>Pavix::ConstructionViewWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_ConstructionViewWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Assign material</source>
        <translation>Material zuweisen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Assign material to the selected layer</source>
        <translation>Der ausgewählten Schicht ein Material zuweisen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer left from selected one</source>
        <translation>Eine neue Schicht links der ausgewählten einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer right from selected one</source>
        <translation>Eine neue Schicht rechts der ausgewählten einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove selected layer</source>
        <translation>Die ausgewählte Schicht entfernen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer left</source>
        <translation>Schicht nach links verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to left</source>
        <translation>Die ausgewählte Schicht nach links verschieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer right</source>
        <translation>Schicht nach rechts verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to right</source>
        <translation>Die ausgewählte Schicht nach rechts verschieben</translation>
    </message>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.cpp" line="-240"/>
        <location filename="../../app/src/ConstructionViewDialog.cpp" line="-32"/>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/src/ConstructionViewDialog.cpp" line="+1"/>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
</context>
<context>
    <name>Pavix::CoordinateIndexEdit</name>
    <message>
        <location filename="../../widgets/src/Pavix_CoordinateIndexEdit.ui" line="+20"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Pavix::DateTimeInputDialog</name>
    <message>
        <location filename="../../widgets/src/Pavix_DateTimeInputDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>dd.MM.</source>
        <translation>dd.MM.</translation>
    </message>
</context>
<context>
    <name>Pavix::FileSelectionWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_FileSelectionWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Pavix::LanguageStringEditWidget1</name>
    <message>
        <location filename="../../widgets/src/Pavix_LanguageStringEditWidget1.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Pavix::LanguageStringEditWidget3</name>
    <message>
        <location filename="../../widgets/src/Pavix_LanguageStringEditWidget3.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Third language:</source>
        <translation>Dritte Sprache:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>uu</source>
        <translation>uu</translation>
    </message>
</context>
<context>
    <name>Pavix::Locale</name>
    <message>
        <location filename="../../widgets/src/Pavix_Locale.cpp" line="+66"/>
        <source>&apos;%1&apos; may mean %2 or %3. Type the number without thousands separators and with &apos;%4&apos; as decimal separator.</source>
        <translation>&apos;%1&apos; kann %2 oder %3 bedeuten. Geben Sie die Zahl ohne Tausendertrennzeichen und mit &apos;%4&apos; als Dezimaltrennzeichen ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&apos;%1&apos; contains thousands separators. Type it as %2.</source>
        <translation>&apos;%1&apos; enthält Tausendertrennzeichen. Geben Sie die Zahl als %2 ein.</translation>
    </message>
</context>
<context>
    <name>Pavix::MaterialDatabaseSelectionWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialDatabaseSelectionWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category Filter</source>
        <translation>Kategoriefilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Material Name Filter</source>
        <translation>Materialnamenfilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Producer Filter</source>
        <translation>Herstellerfilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data source filter</source>
        <translation>Datenquellenfilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Comment filter</source>
        <translation>Kommentarfilter</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Selected Material:</source>
        <translation>Ausgewähltes Material:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../widgets/src/Pavix_MaterialDatabaseSelectionWidget.cpp" line="+381"/>
        <location line="+20"/>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialDatabaseSelectionWidget.cpp" line="-280"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>Pavix::MaterialTableModel</name>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialTableModel.cpp" line="+157"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ProductName</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DataSource</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [kg/m%2]</source>
        <translation>%1 [kg/m%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cp [J/kgK]</source>
        <translation>cp [J/kgK]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [W/mK]</source>
        <translation>%1 [W/mK]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [-]</source>
        <translation>%1 [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W80 [kg/m%1]</source>
        <translation>W80 [kg/m%1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WSat [kg/m%1]</source>
        <translation>WSat [kg/m%1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aw
[kg/m%1s%2]</source>
        <translation>Aw
[kg/m%1s%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sd [m]</source>
        <translation>sd [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kair [s/m]</source>
        <translation>Kair [s/m]</translation>
    </message>
</context>
<context>
    <name>Pavix::MsgBox</name>
    <message>
        <location filename="../../widgets/src/Pavix_MsgBox.ui" line="+74"/>
        <source>Message text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_MsgBox.cpp" line="+55"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Pavix::Report</name>
    <message>
        <location filename="../../widgets/src/Pavix_Report.cpp" line="+348"/>
        <source>Cannot print report.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Creating paint device failed.</source>
        <translation>Das Ausgabegerät konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Pavix::ReportFrameBlocks</name>
    <message>
        <location filename="../../widgets/src/Pavix_ReportFrameBlocks.cpp" line="+103"/>
        <source>A figure of %1 x %2 pixels could not be drawn for the export.</source>
        <translation>Eine Abbildung von %1 x %2 Pixeln konnte für den Export nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>Pavix::ReportPreview</name>
    <message>
        <location filename="../../widgets/src/Pavix_ReportPreview.ui" line="+14"/>
        <source>Input Report 1D</source>
        <translation>Eingabebericht 1D</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>General Appearance</source>
        <translation>Allgemeines Erscheinungsbild</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page numbers in footer</source>
        <translation>Seitenzahlen in der Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write pdf ...</source>
        <translation>PDF schreiben ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Page Setup ...</source>
        <translation>Seite einrichten ...</translation>
    </message>
    <message>
        <location line="-170"/>
        <source>Zoom in in prieview</source>
        <translation>Vorschau vergrößern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zoom out in preview</source>
        <translation>Vorschau verkleinern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>Export current page to pdf file</source>
        <translation>Aktuelle Seite als PDF-Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export page ...</source>
        <translation>Seite exportieren ...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ReportPreview.cpp" line="+149"/>
        <source>Fit Page in View</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit to Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Zoom</source>
        <translation>Benutzerdefinierter Zoom</translation>
    </message>
    <message>
        <location line="+216"/>
        <location line="+185"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <location line="-148"/>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+42"/>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 export</source>
        <translation>%1-Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to file &apos;%1&apos; successful.</source>
        <translation>Der Export in die Datei &apos;%1&apos; war erfolgreich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 export failed</source>
        <translation>%1-Export fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Cannot write file &apos;%1&apos;: %2.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file &apos;%1&apos; was not written: the report could not be printed. Details are in the log file.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht geschrieben: Der Bericht konnte nicht gedruckt werden. Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
</context>
<context>
    <name>Pavix::ReportPreviewPageWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_ReportPreviewPageWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Pavix::RichTextEditWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_RichTextEditWidget.cpp" line="+112"/>
        <source>Edit Actions</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+59"/>
        <source>Format Actions</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Italic</source>
        <translation>Kursi&amp;v</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right</source>
        <translation>Rec&amp;hts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Color...</source>
        <translation>&amp;Textfarbe...</translation>
    </message>
</context>
<context>
    <name>Pavix::SpinBox</name>
    <message>
        <location filename="../../widgets/src/Pavix_SpinBox.cpp" line="+68"/>
        <source>&apos;%1&apos; is not a whole number. Type it without decimal and thousands separators.</source>
        <translation>&apos;%1&apos; ist keine ganze Zahl. Geben Sie sie ohne Dezimal- und Tausendertrennzeichen ein.</translation>
    </message>
</context>
<context>
    <name>Pavix::ThumbnailHoverToSelect</name>
    <message>
        <location filename="../../widgets/src/Pavix_ThumbnailHoverToSelect.cpp" line="+18"/>
        <source>No preview available.</source>
        <translation>Keine Vorschau verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to edit!</source>
        <translation>Zum Bearbeiten klicken!</translation>
    </message>
</context>
<context>
    <name>Pavix::ValidatingLineEditUnit</name>
    <message>
        <location filename="../../widgets/src/Pavix_ValidatingLineEditUnit.ui" line="+20"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ValidatingLineEditUnit.cpp" line="+31"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>Pavix::ValueInputComboBox</name>
    <message>
        <location filename="../../widgets/src/Pavix_ValueInputComboBox.cpp" line="+120"/>
        <location line="+7"/>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>A valid numeric number is needed.</source>
        <translation>Es wird eine gültige Zahl benötigt.</translation>
    </message>
</context>
<context>
    <name>Pavix::WorkerThreadProgressDialog</name>
    <message>
        <location filename="../../widgets/src/Pavix_WorkerThreadProgressDialog.cpp" line="+81"/>
        <source>Abort process?</source>
        <translation>Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>PlotExportMenu</name>
    <message>
        <location filename="../../app/src/PlotExportMenu.cpp" line="+111"/>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exports the plot as shown into a bitmap, PDF or SVG file.</source>
        <translation>Exportiert das Diagramm, wie es angezeigt wird, in eine Bitmap-, PDF- oder SVG-Datei.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+5"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>The plot could not be exported; the log file says why.</source>
        <translation>Das Diagramm konnte nicht exportiert werden; die Protokolldatei nennt den Grund.</translation>
    </message>
</context>
<context>
    <name>PlotZoomer</name>
    <message>
        <location filename="../../app/src/PlotZoomer.cpp" line="+31"/>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <comment>Date/time format.</comment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>ProjectDatabaseImportDialog</name>
    <message>
        <location filename="../../app/src/ProjectDatabaseImportDialog.cpp" line="+110"/>
        <source>Store Project Database Items</source>
        <translation>Projekt-Datenbankeinträge speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The current project contains embedded database items that are only available for this session. Select which items should be copied into the user database.</source>
        <translation>Das aktuelle Projekt enthält eingebettete Datenbankeinträge, die nur in dieser Sitzung verfügbar sind. Wählen Sie aus, welche Einträge in die Benutzerdatenbank kopiert werden sollen.</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select None</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Another program window deleted these items from the user database while this project used them. The project keeps its own copy of them. Check those that should be copied back into the user database:</source>
        <translation>Ein anderes Programmfenster hat diese Einträge aus der Benutzerdatenbank gelöscht, während dieses Projekt sie verwendete. Das Projekt behält eine eigene Kopie davon. Haken Sie die Einträge an, die wieder in die Benutzerdatenbank kopiert werden sollen:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Handling for future project imports:</source>
        <translation>Vorgehen bei künftigen Projektimporten:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ask User</source>
        <translation>Benutzer fragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Automatically</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction Type</source>
        <translation>Konstruktionstyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window Type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading Type</source>
        <translation>Sonnenschutz</translation>
    </message>
</context>
<context>
    <name>ProjectInformationEditWidget</name>
    <message>
        <location filename="../../app/src/ProjectInformationEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Construction ID:</source>
        <translation>Bauvorhaben-Nr.:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Editor/User:</source>
        <translation>Bearbeiter/Benutzer:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../widgets/src/Pavix_AsciiDocReportWriter.cpp" line="+222"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+106"/>
        <source>Figure</source>
        <translation>Abbildung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AsciiDoc</source>
        <translation>AsciiDoc</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AsciiDoc file (*.adoc)</source>
        <translation>AsciiDoc-Datei (*.adoc)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="-78"/>
        <location filename="../../widgets/src/Pavix_OdtReportWriter.cpp" line="+524"/>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot create image directory &apos;%1&apos;.</source>
        <translation>Das Bildverzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+137"/>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <location line="-159"/>
        <location line="+208"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+56"/>
        <location filename="../../widgets/src/Pavix_OdtReportWriter.cpp" line="+96"/>
        <source>Cannot write file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="-98"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML file (*.html *.htm)</source>
        <translation>HTML-Datei (*.html *.htm)</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_AsciiDocReportWriter.cpp" line="-50"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+31"/>
        <location line="+5"/>
        <source>Report Export</source>
        <translation>Berichtsexport</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_OdtReportWriter.cpp" line="-371"/>
        <source>Cannot decode embedded PNG image.</source>
        <translation>Das eingebettete PNG-Bild kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot load image &apos;%1&apos;.</source>
        <translation>Das Bild &apos;%1&apos; kann nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>OpenDocument Text</source>
        <translation>OpenDocument-Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenDocument Text file (*.odt)</source>
        <translation>OpenDocument-Textdatei (*.odt)</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ReportWriterUtils.cpp" line="+154"/>
        <source>Frame %1</source>
        <translation>Abschnitt %1</translation>
    </message>
    <message>
        <location filename="../../app/src/HeatFlowBalance.cpp" line="+88"/>
        <source>Construction %1</source>
        <translation>Konstruktion %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Window: %1</source>
        <translation>Fenster: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internal loads (persons)</source>
        <translation>Innere Lasten (Personen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Internal loads (equipment)</source>
        <translation>Innere Lasten (Geräte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <location filename="../../app/src/ReportFrameComponentHeatFlows.cpp" line="+44"/>
        <source>Component</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <location filename="../../app/src/ReportFrameRoomHeatFlows.cpp" line="+73"/>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ReportWriterUtils.cpp" line="-124"/>
        <location line="+161"/>
        <location line="+14"/>
        <source>Cannot write file &apos;%1&apos;: %2.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_OdtHeadingsReportWriter.cpp" line="+154"/>
        <source>Cannot write file &apos;%1&apos;: its headings could not be put into the document.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden: Ihre Überschriften ließen sich nicht in das Dokument einfügen.</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.cpp" line="-76"/>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opposite side</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room side</source>
        <translation>Raumseite</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;select material&gt;</source>
        <translation>&lt;Material wählen&gt;</translation>
    </message>
</context>
<context>
    <name>QwtDateTimeScaleDraw</name>
    <message>
        <location filename="../../app/src/QwtDateTimeScaleDraw.cpp" line="+32"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ddd MMM/dd</source>
        <translation>ddd dd.MM.</translation>
    </message>
</context>
<context>
    <name>RadiationPlot</name>
    <message>
        <location filename="../../app/src/RadiationPlot.cpp" line="+32"/>
        <source>Short Wave Radiation Loads</source>
        <translation>Kurzwellige Strahlungslasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solar radiation [W/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Solarstrahlung [W/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>W/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>W/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Direct Normal Irradiance</source>
        <translation>Direktstrahlung normal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Diffuse Horizontal Irradiance</source>
        <translation>Diffusstrahlung horizontal</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Missing solar radiation climate data.</source>
        <translation>Es fehlen Klimadaten zur Solarstrahlung.</translation>
    </message>
</context>
<context>
    <name>RefusedInputs</name>
    <message>
        <location filename="../../app/src/RefusedInputs.cpp" line="+167"/>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>%1 – %2: %3</source>
        <translation>%1 – %2: %3</translation>
    </message>
</context>
<context>
    <name>RefusedInputsQuestion</name>
    <message>
        <location filename="../../app/src/RefusedInputsQuestion.cpp" line="+34"/>
        <source>These fields hold text that was refused:

%1

The project file will hold the values these fields had before that text was typed.</source>
        <translation>Diese Felder enthalten abgelehnten Text:

%1

Die Projektdatei enthält die Werte, die diese Felder vor der Eingabe dieses Textes hatten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These fields show values read from the project file that are outside their range:

%1

The project file will hold them unchanged.</source>
        <translation>Diese Felder zeigen Werte aus der Projektdatei, die außerhalb ihres Bereichs liegen:

%1

Die Projektdatei enthält sie unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These database fields hold text that was refused:

%1

The database keeps the values these fields had before that text was typed.</source>
        <translation>Diese Felder der Datenbank enthalten abgelehnten Text:

%1

Die Datenbank behält die Werte, die diese Felder vor der Eingabe dieses Textes hatten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These database fields show values outside their range:

%1

The database keeps them unchanged.</source>
        <translation>Diese Felder der Datenbank zeigen Werte außerhalb ihres Bereichs:

%1

Die Datenbank behält sie unverändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These fields hold numbers outside their range:

%1

The project file will hold them as entered.</source>
        <translation>Diese Felder enthalten Zahlen außerhalb ihres Bereichs:

%1

Die Projektdatei enthält sie wie eingegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These fields hold text that was refused:

%1

The simulation would run with the values the project holds.</source>
        <translation>Diese Felder enthalten abgelehnten Text:

%1

Die Simulation würde mit den Werten rechnen, die das Projekt enthält.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These fields show values read from the project file that are outside their range:

%1

The simulation would run with them as they are.</source>
        <translation>Diese Felder zeigen Werte aus der Projektdatei, die außerhalb ihres Bereichs liegen:

%1

Die Simulation würde mit ihnen rechnen, wie sie sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These database fields hold text that was refused:

%1

The simulation would run with the values the database holds.</source>
        <translation>Diese Felder der Datenbank enthalten abgelehnten Text:

%1

Die Simulation würde mit den Werten rechnen, die die Datenbank enthält.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These database fields show values outside their range:

%1

The simulation would run with them as they are.</source>
        <translation>Diese Felder der Datenbank zeigen Werte außerhalb ihres Bereichs:

%1

Die Simulation würde mit ihnen rechnen, wie sie sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These fields hold numbers outside their range:

%1

The simulation takes them as noted.</source>
        <translation>Diese Felder enthalten Zahlen außerhalb ihres Bereichs:

%1

Die Simulation verwendet sie wie angegeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These fields hold text that was refused:

%1

The exported model would hold the values the project holds.</source>
        <translation>Diese Felder enthalten abgelehnten Text:

%1

Das exportierte Modell würde die Werte enthalten, die das Projekt enthält.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These fields show values read from the project file that are outside their range:

%1

The exported model would hold them as they are.</source>
        <translation>Diese Felder zeigen Werte aus der Projektdatei, die außerhalb ihres Bereichs liegen:

%1

Das exportierte Modell würde sie enthalten, wie sie sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These database fields hold text that was refused:

%1

The exported model would hold the values the database holds.</source>
        <translation>Diese Felder der Datenbank enthalten abgelehnten Text:

%1

Das exportierte Modell würde die Werte enthalten, die die Datenbank enthält.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These database fields show values outside their range:

%1

The exported model would hold them as they are.</source>
        <translation>Diese Felder der Datenbank zeigen Werte außerhalb ihres Bereichs:

%1

Das exportierte Modell würde sie enthalten, wie sie sind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These fields hold numbers outside their range:

%1

The exported model takes them as noted.</source>
        <translation>Diese Felder enthalten Zahlen außerhalb ihres Bereichs:

%1

Das exportierte Modell verwendet sie wie angegeben.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Refused inputs and values outside their range</source>
        <translation>Abgelehnte Eingaben und Werte außerhalb ihres Bereichs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Refused inputs</source>
        <translation>Abgelehnte Eingaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Values outside their range</source>
        <translation>Werte außerhalb ihres Bereichs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inputs outside their range</source>
        <translation>Eingaben außerhalb ihres Bereichs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Run with the previous values</source>
        <translation>Mit den bisherigen Werten rechnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run anyway</source>
        <translation>Trotzdem rechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export with the previous values</source>
        <translation>Mit den bisherigen Werten exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export anyway</source>
        <translation>Trotzdem exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Go to the field</source>
        <translation>Zum Feld</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to the first field</source>
        <translation>Zum ersten Feld</translation>
    </message>
</context>
<context>
    <name>ReportFrameAnnualLoads</name>
    <message>
        <location filename="../../app/src/ReportFrameAnnualLoads.cpp" line="+34"/>
        <source>Annual heating and cooling loads</source>
        <translation>Jährliche Heiz- und Kühllasten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Per floor area</source>
        <translation>Je m² Grundfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating demand</source>
        <translation>Heizwärmebedarf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cooling demand</source>
        <translation>Kühlbedarf</translation>
    </message>
</context>
<context>
    <name>ReportFrameClimate</name>
    <message>
        <location filename="../../app/src/ReportFrameClimate.cpp" line="+87"/>
        <source>Climate</source>
        <translation>Klima</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>A (TRY 2015, TRY region 2)</source>
        <translation>A (TRY 2015, TRY-Region 2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B (TRY 2015, TRY region 4)</source>
        <translation>B (TRY 2015, TRY-Region 4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C (TRY 2015, TRY region 12)</source>
        <translation>C (TRY 2015, TRY-Region 12)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other region</source>
        <translation>Andere Region</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Summer Climate Region according DIN 4108-2 8.1:</source>
        <translation>Sommerklimaregion nach DIN 4108-2 8.1:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Climate Data:</source>
        <translation>Klimadaten:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source of the climate data:</source>
        <translation>Quelle der Klimadaten:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Albedo:</source>
        <translation>Albedo:</translation>
    </message>
</context>
<context>
    <name>ReportFrameComponentDetails</name>
    <message>
        <location filename="../../app/src/ReportFrameComponentDetails.cpp" line="+64"/>
        <source>&lt;h2&gt;Component details&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Bauteildetails&lt;/h2&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Details of windows&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Details der Fenster&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+25"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+25"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+25"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+25"/>
        <source>ProductID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+25"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>UserKey</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No windows</source>
        <translation>Keine Fenster</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt;h3&gt;Details of used materials&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Details der verwendeten Materialien&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No materials</source>
        <translation>Keine Materialien</translation>
    </message>
</context>
<context>
    <name>ReportFrameComponentHeatFlows</name>
    <message>
        <location filename="../../app/src/ReportFrameComponentHeatFlows.cpp" line="-24"/>
        <source>Component heat flows</source>
        <translation>Wärmeströme der Bauteile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Component gains</source>
        <translation>Wärmegewinne der Bauteile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Component losses</source>
        <translation>Wärmeverluste der Bauteile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No values</source>
        <translation>Keine Werte</translation>
    </message>
</context>
<context>
    <name>ReportFrameConstruction</name>
    <message>
        <location filename="../../app/src/ReportFrameConstruction.cpp" line="+38"/>
        <source>Constructions</source>
        <translation>Konstruktionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layers will shown from outside (top) to inside.&lt;br&gt;</source>
        <translation>Die Schichten werden von außen (oben) nach innen dargestellt.&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbols:&lt;br&gt;</source>
        <translation>Symbole:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>d - thickness of layer&lt;br&gt;</source>
        <translation>d - Schichtdicke&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;lambda; - thermal conductivity&lt;br&gt;</source>
        <translation>&amp;lambda; - Wärmeleitfähigkeit&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;rho; - bulk density of dry material&lt;br&gt;</source>
        <translation>&amp;rho; - Rohdichte des trockenen Materials&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>c - specific heat capacity</source>
        <translation>c - spezifische Wärmekapazität</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;lambda;</source>
        <translation>&amp;lambda;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;rho;</source>
        <translation>&amp;rho;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No layers</source>
        <translation>Keine Schichten</translation>
    </message>
</context>
<context>
    <name>ReportFrameExteriorComponents</name>
    <message>
        <location filename="../../app/src/ReportFrameExteriorComponents.cpp" line="+26"/>
        <source>No outer walls</source>
        <translation>Keine Außenwände</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Construction name</source>
        <translation>Name der Konstruktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;beta;</source>
        <translation>&amp;beta;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&lt;sub&gt;si&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R&lt;sub&gt;se&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;se&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A - total wall area (including windows)&lt;br&gt;</source>
        <translation>A - Gesamtfläche der Wand (einschließlich Fenster)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - orientation of the component (0 - North, 90 - East)&lt;br&gt;</source>
        <translation>%1 - Orientierung des Bauteils (0 - Nord, 90 - Ost)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;beta; - inclination of the component (90 - wall, 0 - flat roof)&lt;br&gt;</source>
        <translation>&amp;beta; - Neigung des Bauteils (90 - Wand, 0 - Flachdach)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a - absorption coefficient of the outer surface&lt;br&gt;</source>
        <translation>a - Absorptionsgrad der äußeren Oberfläche&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - innerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&lt;sub&gt;se&lt;/sub&gt; - surface resistance outside</source>
        <translation>R&lt;sub&gt;se&lt;/sub&gt; - äußerer Wärmeübergangswiderstand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer Components</source>
        <translation>Außenbauteile</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Components</source>
        <translation>Bauteile</translation>
    </message>
</context>
<context>
    <name>ReportFrameFixedTemperatureComponents</name>
    <message>
        <location filename="../../app/src/ReportFrameFixedTemperatureComponents.cpp" line="+23"/>
        <source>No components</source>
        <translation>Keine Bauteile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T&lt;sub&gt;other&lt;/sub&gt;</source>
        <translation>T&lt;sub&gt;other&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R&lt;sub&gt;si&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1C</source>
        <translation>%1C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A - total wall area&lt;br&gt;</source>
        <translation>A - Gesamtfläche der Wand&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&lt;sub&gt;other&lt;/sub&gt; - temperature of the other side of the wall if given&lt;br&gt;</source>
        <translation>T&lt;sub&gt;other&lt;/sub&gt; - Temperatur auf der anderen Seite der Wand, sofern angegeben&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - innerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U-value - U-value of the wall with given surface resistance on both sides</source>
        <translation>U-Wert - U-Wert der Wand mit den angegebenen Wärmeübergangswiderständen auf beiden Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Components to areas with fixed temperature</source>
        <translation>Bauteile zu Bereichen mit fester Temperatur</translation>
    </message>
</context>
<context>
    <name>ReportFrameHelperSchedule</name>
    <message>
        <location filename="../../app/src/ReportFrameHelperSchedule.cpp" line="+66"/>
        <source>Time in [h]</source>
        <translation>Zeit in [h]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Day schedule for winter time</source>
        <translation>Tagesgang für den Winter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day schedule for summer time</source>
        <translation>Tagesgang für den Sommer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day schedule for week day</source>
        <translation>Tagesgang für Werktage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day schedule for weekend day</source>
        <translation>Tagesgang für Wochenendtage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Year schedule with hourly values</source>
        <translation>Jahreszeitplan mit Stundenwerten</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Day schedule for wintertime</source>
        <translation>Tagesgang Winter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekday schedule</source>
        <translation>Werktagszeitplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day schedule for summertime</source>
        <translation>Tagesgang Sommer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekend schedule</source>
        <translation>Wochenendzeitplan</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Annual hourly data</source>
        <translation>Stündliche Jahreswerte</translation>
    </message>
</context>
<context>
    <name>ReportFrameInnerLoadsHeating</name>
    <message>
        <location filename="../../app/src/ReportFrameInnerLoadsHeating.cpp" line="+44"/>
        <source>Inner loads</source>
        <translation>Innere Lasten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Load:</source>
        <translation>Last:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Usage time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>daily 0:00 - 24:00 h</source>
        <translation>täglich 0:00 - 24:00 h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mo. - Fr.  7:00 - 18:00 h</source>
        <translation>Mo. - Fr.  7:00 - 18:00 h</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+104"/>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Occupancy</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of persons:</source>
        <translation>Anzahl der Personen:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heat gain per person:</source>
        <translation>Wärmeabgabe je Person:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>W/person</source>
        <translation>W/Person</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heat gain of the persons per floor area:</source>
        <translation>Wärmeabgabe der Personen je Grundfläche:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule of the occupancy</source>
        <translation>Zeitplan der Belegung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of persons</source>
        <translation>Anzahl der Personen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Equipment</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment load:</source>
        <translation>Gerätelast:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule of the equipment load</source>
        <translation>Zeitplan der Gerätelast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment load in [W/m2]</source>
        <translation>Gerätelast in [W/m2]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Week day (Monday to Friday):</source>
        <translation>Werktag (Montag bis Freitag):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weekend day (Saturday and Sunday):</source>
        <translation>Wochenendtag (Samstag und Sonntag):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Persons and equipment together, the mean of those days of the year by the schedules.</source>
        <translation>Personen und Geräte zusammen, Mittel dieser Tage des Jahres nach den Zeitplänen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Radiant share of the internal loads:</source>
        <translation>Strahlungsanteil der inneren Lasten:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daily internal loads</source>
        <translation>Tägliche innere Lasten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Moisture loads</source>
        <translation>Feuchtelasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moisture load:</source>
        <translation>Feuchtelast:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule of the moisture load</source>
        <translation>Zeitplan der Feuchtelast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moisture load in [g/h]</source>
        <translation>Feuchtelast in [g/h]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes of the calculation</source>
        <translation>Hinweise der Berechnung</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set point temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum heating power:</source>
        <translation>Maximale Heizleistung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum heating power per floor area:</source>
        <translation>Maximale Heizleistung je Grundfläche:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convective share:</source>
        <translation>Konvektiver Anteil:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Schedule of the heating set points</source>
        <translation>Zeitplan der Heizsollwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set point in [°C]</source>
        <translation>Sollwert in [°C]</translation>
    </message>
    <message>
        <location line="-123"/>
        <source>Room temperature setpoint for heating:</source>
        <translation>Raumtemperatur-Sollwert für die Heizung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%L1 %2C</source>
        <translation>%L1 %2C</translation>
    </message>
</context>
<context>
    <name>ReportFrameInteriorComponents</name>
    <message>
        <location filename="../../app/src/ReportFrameInteriorComponents.cpp" line="+23"/>
        <source>No inner components</source>
        <translation>Keine Innenbauteile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R&lt;sub&gt;si&lt;/sub&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A - total wall area&lt;br&gt;</source>
        <translation>A - Gesamtfläche der Wand&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&lt;sub&gt;si&lt;/sub&gt; - surface resistance inside&lt;br&gt;</source>
        <translation>R&lt;sub&gt;si&lt;/sub&gt; - innerer Wärmeübergangswiderstand&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U-value - U-value of the wall with given surface resistance on both sides</source>
        <translation>U-Wert - U-Wert der Wand mit den angegebenen Wärmeübergangswiderständen auf beiden Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inner Components</source>
        <translation>Innenbauteile</translation>
    </message>
</context>
<context>
    <name>ReportFrameItemTimeLineDataMultiChartVertical</name>
    <message>
        <location filename="../../charts/src/Lmp_ReportFrameItemTimeLineDataMultiChartVertical.cpp" line="+36"/>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>ReportFramePassiveCooling</name>
    <message>
        <location filename="../../app/src/ReportFramePassiveCooling.cpp" line="+44"/>
        <source>Passive cooling</source>
        <translation>Passive Kühlung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No passive cooling.</source>
        <translation>Keine passive Kühlung.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set point temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum cooling power (by its curve over the set point):</source>
        <translation>Maximale Kühlleistung (nach ihrer Kennlinie über dem Sollwert):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum cooling power:</source>
        <translation>Maximale Kühlleistung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum cooling power per floor area:</source>
        <translation>Maximale Kühlleistung je Grundfläche:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convective share:</source>
        <translation>Konvektiver Anteil:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dehumidification set point (relative humidity):</source>
        <translation>Sollwert der Entfeuchtung (relative Feuchte):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dehumidification:</source>
        <translation>Entfeuchtung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>none, the calculation has no moisture balance</source>
        <translation>keine, die Berechnung hat keine Feuchtebilanz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Schedule of the cooling set points</source>
        <translation>Zeitplan der Kühlsollwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set point in [°C]</source>
        <translation>Sollwert in [°C]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule of the dehumidification set points</source>
        <translation>Zeitplan der Entfeuchtungssollwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative humidity in [%]</source>
        <translation>Relative Feuchte in [%]</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Setpoint temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum cooling load:</source>
        <translation>Maximale Kühllast:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total cooling load:</source>
        <translation>Gesamte Kühllast:</translation>
    </message>
</context>
<context>
    <name>ReportFrameProgramDescription</name>
    <message>
        <location filename="../../app/src/ReportFrameProgramDescription.cpp" line="+15"/>
        <source>Program description</source>
        <translation>Programmbeschreibung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MORVANE is a dynamic simulation model for buildings represented by single zones (one air space and enclosure).&lt;br&gt;</source>
        <translation>MORVANE ist ein dynamisches Simulationsmodell für Gebäude, die als Einzelzone (ein Luftraum mit seiner Umschließung) abgebildet werden.&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It considers the interaction of the building and its envelope constructions with environmental loads, such as temperature and solar radiation and the interaction with the user of building. The physical model is very detailed and solved with a numerical solution method. The solver uses an error controlled time integration method that dynamically adapts time steps and can resolve building system control signals (heating/cooling/ventilation) in an accurate time resolution. The building envelope is calculated with spatial resolution using the Finite-Volume method yielding dynamic temperature profiles across the construction. This enables very detailed predictions of the availability of thermal storage masses utilized for dampening the zone&apos;s temperatures, which is particularly useful for massive constructions used in European/German buildings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Es berücksichtigt die Wechselwirkung des Gebäudes und seiner Hüllkonstruktionen mit den Umgebungslasten, etwa Temperatur und Solarstrahlung, sowie die Wechselwirkung mit den Nutzern des Gebäudes. Das physikalische Modell ist sehr detailliert und wird mit einem numerischen Lösungsverfahren gelöst. Der Löser verwendet ein fehlergesteuertes Zeitintegrationsverfahren, das die Zeitschritte dynamisch anpasst und die Regelsignale der Anlagentechnik (Heizung/Kühlung/Lüftung) zeitlich genau auflösen kann. Die Gebäudehülle wird mit dem Finite-Volumen-Verfahren räumlich aufgelöst berechnet, woraus sich dynamische Temperaturprofile über den Querschnitt der Konstruktion ergeben. Dies ermöglicht sehr detaillierte Aussagen über die Verfügbarkeit thermischer Speichermassen, die zur Dämpfung der Zonentemperaturen genutzt werden. Das ist besonders für die in europäischen/deutschen Gebäuden üblichen massiven Konstruktionen von Nutzen.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The calculation engine conforms to the requirements of the DIN 4108-2 for dynamic simulation models for summer heat protection calculation/thermal comfort evaluation.</source>
        <translation>Das Rechenverfahren erfüllt die Anforderungen der DIN 4108-2 an dynamische Simulationsmodelle für den Nachweis des sommerlichen Wärmeschutzes bzw. die Bewertung der thermischen Behaglichkeit.</translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectInfo</name>
    <message>
        <location filename="../../app/src/ReportFrameProjectInfo.cpp" line="+36"/>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Thermal simulation for heat protection in summertime according DIN 4108-2 8.4</source>
        <translation>Thermische Simulation zum sommerlichen Wärmeschutz nach DIN 4108-2 8.4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermal simulation for heat protection in summertime</source>
        <translation>Thermische Simulation zum sommerlichen Wärmeschutz</translation>
    </message>
</context>
<context>
    <name>ReportFrameProjectRemarks</name>
    <message>
        <location filename="../../app/src/ReportFrameProjectRemarks.cpp" line="+29"/>
        <source>Project remarks</source>
        <translation>Projektbemerkungen</translation>
    </message>
</context>
<context>
    <name>ReportFrameResultsOverTemperature</name>
    <message>
        <location filename="../../app/src/ReportFrameResultsOverTemperature.cpp" line="+76"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verification according DIN 4108-2 2013 8.4.1</source>
        <translation>Nachweis nach DIN 4108-2 2013 8.4.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>residential building</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non residential building</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verification according user defined limit temperature</source>
        <translation>Nachweis mit benutzerdefinierter Grenztemperatur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hours per year over certain temperatures</source>
        <translation>Stunden pro Jahr über bestimmten Temperaturen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table of values</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Values as bar chart</source>
        <translation>Werte als Balkendiagramm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Limit in °C</source>
        <translation>Grenze in °C</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Overtemperature hours in h/a</source>
        <translation>Übertemperaturstunden in h/a</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Related to room temperature</source>
        <translation>Bezogen auf die Raumtemperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Overtemperature Kelvin hours</source>
        <translation>Übertemperaturgradstunden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Related to using hours</source>
        <translation>Bezogen auf die Nutzungsstunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Related to operative room temperature</source>
        <translation>Bezogen auf die operative Raumtemperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(Region %1)</source>
        <translation>(Region %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Verification fullfilled.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nachweis erfüllt.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Verification failed!&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font color=&quot;red&quot;&gt;Nachweis nicht erfüllt!&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Related to operative room temperature + 2K</source>
        <translation>Bezogen auf die operative Raumtemperatur + 2K</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related to operative room temperature + 4K</source>
        <translation>Bezogen auf die operative Raumtemperatur + 4K</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Maximum temperature is below %L1°C</source>
        <translation>Die Höchsttemperatur liegt unter %L1°C</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>T in °C</source>
        <translation>T in °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hours over in h/a</source>
        <translation>Überschreitungsstunden in h/a</translation>
    </message>
</context>
<context>
    <name>ReportFrameRoomData</name>
    <message>
        <location filename="../../app/src/ReportFrameRoomData.cpp" line="+19"/>
        <source>2 years (results of the second year)</source>
        <translation>2 Jahre (Ergebnisse des zweiten Jahres)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Room Data</source>
        <translation>Raumdaten</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Net Floor Space:</source>
        <translation>Nettogrundfläche:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Room Height:</source>
        <translation>Lichte Raumhöhe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room Air Volume:</source>
        <translation>Raumluftvolumen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Additional thermal mass:</source>
        <translation>Zusätzliche thermische Masse:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specific Heat Capacity of Thermal Mass:</source>
        <translation>Spezifische Wärmekapazität der thermischen Masse:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Room model:</source>
        <translation>Raummodell:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detailed</source>
        <translation>Detailliert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulated period:</source>
        <translation>Simulierter Zeitraum:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Kind of building:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gebäudeart:&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Not defined&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nicht festgelegt&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Residential building&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wohngebäude&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Non-residential building&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nichtwohngebäude&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ReportFrameRoomHeatFlows</name>
    <message>
        <location filename="../../app/src/ReportFrameRoomHeatFlows.cpp" line="-38"/>
        <source>Other room heat loads</source>
        <translation>Weitere Wärmelasten des Raums</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No internal loads are enabled.</source>
        <translation>Es sind keine inneren Lasten aktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No ventilation model is enabled.</source>
        <translation>Es ist kein Lüftungsmodell aktiviert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other gains</source>
        <translation>Weitere Gewinne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gain</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Other losses</source>
        <translation>Weitere Verluste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No heat load occurred during the simulation period.</source>
        <translation>Im Simulationszeitraum trat keine Wärmelast auf.</translation>
    </message>
</context>
<context>
    <name>ReportFrameSectionItems</name>
    <message>
        <location filename="../../app/src/ReportFrameSectionItems.cpp" line="+67"/>
        <source>%1 (time series)</source>
        <translation>%1 (Zeitreihe)</translation>
    </message>
</context>
<context>
    <name>ReportFrameShading</name>
    <message>
        <location filename="../../app/src/ReportFrameShading.cpp" line="+36"/>
        <source>Shading control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Global radiation &gt; %L1 W/m&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>Globalstrahlung &gt; %L1 W/m&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Full shading:</source>
        <translation>Vollständige Verschattung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>weekdays (Mo. - Fr.)</source>
        <translation>werktags (Mo. - Fr.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No shading system</source>
        <translation>Kein Sonnenschutz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Automated shading system</source>
        <translation>Automatischer Sonnenschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For orientation N. NO and NW</source>
        <translation>Für die Orientierungen N, NO und NW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For all other orientations</source>
        <translation>Für alle anderen Orientierungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User defined shading system</source>
        <translation>Benutzerdefinierter Sonnenschutz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shading system always active</source>
        <translation>Sonnenschutz immer aktiv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Constant shading factor</source>
        <translation>Konstanter Abminderungsfaktor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shading with %L1 %</source>
        <translation>Verschattung mit %L1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shading degree in [-]</source>
        <translation>Verschattungsgrad in [-]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shading system controlled by schedule (see below)</source>
        <translation>Sonnenschutz nach Zeitplan gesteuert (siehe unten)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For orientation West</source>
        <translation>Für die Orientierung West</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For orientation North</source>
        <translation>Für die Orientierung Nord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For orientation South</source>
        <translation>Für die Orientierung Süd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For orientation East</source>
        <translation>Für die Orientierung Ost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For horizontal window</source>
        <translation>Für horizontale Fenster</translation>
    </message>
</context>
<context>
    <name>ReportFrameShadingSystem</name>
    <message>
        <location filename="../../app/src/ReportFrameShadingSystem.cpp" line="+33"/>
        <source>No shading systems</source>
        <translation>Keine Sonnenschutzsysteme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window ID</source>
        <translation>Fenster-ID</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>z - shading value (percentage of transmitted radiation)&lt;br&gt;</source>
        <translation>z - Abminderungswert (Anteil der durchgelassenen Strahlung)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window-ID - ID of ther window there the shading is located&lt;br&gt;</source>
        <translation>Fenster-ID - ID des Fensters, an dem sich der Sonnenschutz befindet&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading systems</source>
        <translation>Sonnenschutzsysteme</translation>
    </message>
</context>
<context>
    <name>ReportFrameStructuralShading</name>
    <message>
        <location filename="../../app/src/ReportFrameStructuralShading.cpp" line="+42"/>
        <source>shading degree (1 - zF) [-]</source>
        <translation>Verschattungsgrad (1 - zF) [-]</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Structural shading is not considered</source>
        <translation>Die bauliche Verschattung wird nicht berücksichtigt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Structural shading is considered by using external calculated shading factors and/or simple shading devices.</source>
        <translation>Die bauliche Verschattung wird über extern berechnete Verschattungsfaktoren und/oder einfache Verschattungselemente berücksichtigt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;h3&gt;Shading factors for window %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Verschattungsfaktoren für Fenster %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Shading factor</source>
        <translation>Verschattungsfaktor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Shading values from file:</source>
        <translation>Verschattungswerte aus Datei:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overhang with the following parameter exist:</source>
        <translation>Es ist ein Überstand mit folgenden Parametern vorhanden:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Width</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Sidefin on left side with the following parameter exist:</source>
        <translation>Es ist eine linke Seitenblende mit folgenden Parametern vorhanden:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sidefin on right side with the following parameter exist:</source>
        <translation>Es ist eine rechte Seitenblende mit folgenden Parametern vorhanden:</translation>
    </message>
</context>
<context>
    <name>ReportFrameTemperaturePlot</name>
    <message>
        <location filename="../../app/src/ReportFrameTemperaturePlot.cpp" line="+55"/>
        <source>temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 °C assessment value</source>
        <translation>Bezugswert %1 °C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ambient temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Operative indoor temperature</source>
        <translation>Operative Raumtemperatur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missing temperature climate data.</source>
        <translation>In den Klimadaten fehlen die Temperaturen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temperature chart is not available: the climate data of the run do not hold a complete year of hourly temperatures.</source>
        <translation>Das Temperaturdiagramm ist nicht verfügbar: Die Klimadaten der Berechnung enthalten kein vollständiges Jahr mit stündlichen Temperaturen.</translation>
    </message>
</context>
<context>
    <name>ReportFrameVentilation</name>
    <message>
        <location filename="../../app/src/ReportFrameVentilation.cpp" line="+27"/>
        <source>%1 (upper limit; entered: %2)</source>
        <translation>%1 (Obergrenze; eingegeben: %2)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Whole time</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Usage time (07:00 - 18:00)</source>
        <translation>Nutzungszeit (07:00 - 18:00)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Outside usage time</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No enhanced day ventilation set</source>
        <translation>Keine erhöhte Taglüftung festgelegt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>During time of residence (%1)</source>
        <translation>Während der Anwesenheitszeit (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No enhanced night ventilation set</source>
        <translation>Keine erhöhte Nachtlüftung festgelegt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Only window ventilation</source>
        <translation>Nur Fensterlüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation across floors</source>
        <translation>Geschossübergreifende Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical ventilation system</source>
        <translation>Lüftungsanlage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Outside time of residence (%1)</source>
        <translation>Außerhalb der Anwesenheitszeit (%1)</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+50"/>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Air change rate:</source>
        <translation>Luftwechsel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Base air change rate:</source>
        <translation>Grundluftwechsel:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air change rate of the window ventilation:</source>
        <translation>Luftwechsel der Fensterlüftung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window ventilation, minimum room temperature:</source>
        <translation>Fensterlüftung, minimale Raumtemperatur:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The windows are opened only while the room air is warmer than the outside air.</source>
        <translation>Die Fenster werden nur geöffnet, solange die Raumluft wärmer ist als die Außenluft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Occupancy time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Base air change rate during the occupancy time:</source>
        <translation>Grundluftwechsel während der Nutzungszeit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Base air change rate outside the occupancy time:</source>
        <translation>Grundluftwechsel außerhalb der Nutzungszeit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air change rate of the increased ventilation:</source>
        <translation>Luftwechsel der erhöhten Lüftung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increased daytime ventilation, minimum room temperature:</source>
        <translation>Erhöhte Taglüftung, minimale Raumtemperatur:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased daytime ventilation, temperature difference to the outside air:</source>
        <translation>Erhöhte Taglüftung, Temperaturdifferenz zur Außenluft:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased nighttime ventilation, room temperature set point:</source>
        <translation>Erhöhte Nachtlüftung, Sollwert der Raumtemperatur:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased nighttime ventilation, temperature difference to the outside air:</source>
        <translation>Erhöhte Nachtlüftung, Temperaturdifferenz zur Außenluft:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The occupancy time does not end after it starts: the values outside the occupancy time apply all day.</source>
        <translation>Die Nutzungszeit endet nicht nach ihrem Beginn: die Werte außerhalb der Nutzungszeit gelten den ganzen Tag.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule of the air change rates</source>
        <translation>Zeitplan der Luftwechsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air change rate in [1/h]</source>
        <translation>Luftwechsel in [1/h]</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Supply air flow:</source>
        <translation>Zuluftvolumenstrom:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air change rate of the supply air:</source>
        <translation>Luftwechsel der Zuluft:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Heat recovery efficiency:</source>
        <translation>Wirkungsgrad der Wärmerückgewinnung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heat recovery bypassed above a room temperature of:</source>
        <translation>Wärmerückgewinnung umgangen ab einer Raumtemperatur von:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Supply air cooling above a room temperature of:</source>
        <translation>Zuluftkühlung ab einer Raumtemperatur von:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supply air temperature:</source>
        <translation>Zulufttemperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum supply air flow:</source>
        <translation>Maximaler Zuluftvolumenstrom:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air change rate of the maximum supply air flow:</source>
        <translation>Luftwechsel des maximalen Zuluftvolumenstroms:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule of the supply air flow</source>
        <translation>Zeitplan des Zuluftvolumenstroms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air flow in [m3/h]</source>
        <translation>Volumenstrom in [m3/h]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedule of the set points of the supply air cooling</source>
        <translation>Zeitplan der Sollwerte der Zuluftkühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set point in [°C]</source>
        <translation>Sollwert in [°C]</translation>
    </message>
</context>
<context>
    <name>ReportFrameVentilationPlot</name>
    <message>
        <location filename="../../app/src/ReportFrameVentilationPlot.cpp" line="+137"/>
        <source>Ventilation rate in the whole year</source>
        <translation>Luftwechsel im gesamten Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation rate in a cold week</source>
        <translation>Luftwechsel in einer kalten Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ventilation rate in a warm week</source>
        <translation>Luftwechsel in einer warmen Woche</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Missing temperature climate data.</source>
        <translation>Temperaturdaten des Klimas fehlen.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time in [d]</source>
        <translation>Zeit in [d]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air change [1/h]</source>
        <translation>Luftwechsel [1/h]</translation>
    </message>
</context>
<context>
    <name>ReportFrameWindows</name>
    <message>
        <location filename="../../app/src/ReportFrameWindows.cpp" line="+42"/>
        <source>No windows</source>
        <translation>Keine Fenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wall ID</source>
        <translation>Wand-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>f&lt;sub&gt;R&lt;/sub&gt;</source>
        <translation>f&lt;sub&gt;R&lt;/sub&gt;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U-Value</source>
        <translation>U-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading ID</source>
        <translation>Sonnenschutz-ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Struct. Shading</source>
        <translation>Baul. Verschattung</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+4"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Wall-ID - ID of ther outer wall there the window is located&lt;br&gt;</source>
        <translation>Wand-ID - ID der Außenwand, in der sich das Fenster befindet&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A - window area&lt;br&gt;</source>
        <translation>A - Fensterfläche&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>g - solar transmission for glazing (percentage of transmitted radiation)&lt;br&gt;</source>
        <translation>g - Gesamtenergiedurchlassgrad der Verglasung (Anteil der durchgelassenen Strahlung)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>f&lt;sub&gt;R&lt;/sub&gt; - frame factor (glazed share of the window area)&lt;br&gt;</source>
        <translation>f&lt;sub&gt;R&lt;/sub&gt; - Glasanteil (verglaster Anteil der Fensterfläche)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U-value - U-value of the complete window (glazing and frame)</source>
        <translation>U-Wert - U-Wert des gesamten Fensters (Verglasung und Rahmen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading ID - ID of the shading system which is used&lt;br&gt;</source>
        <translation>Sonnenschutz-ID - ID des verwendeten Sonnenschutzes&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Struct. Shading - Existence of a structural shading (see relevant section of the report)&lt;br&gt;</source>
        <translation>Baul. Verschattung - Vorhandensein einer baulichen Verschattung (siehe entsprechenden Abschnitt des Berichts)&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>ResultsSummaryTabWidget</name>
    <message>
        <location filename="../../app/src/ResultsSummaryTabWidget.cpp" line="+59"/>
        <source>Residential building</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non-residential building</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not defined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+28"/>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Building type</source>
        <translation>Gebäudeart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floor area</source>
        <translation>Grundfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room air volume</source>
        <translation>Raumluftvolumen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum operative temperature</source>
        <translation>Maximale operative Temperatur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enhanced day ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Overtemperature degree hours</source>
        <translation>Übertemperaturgradstunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overtemperature degree hours +2K</source>
        <translation>Übertemperaturgradstunden +2K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Overtemperature degree hours +4K</source>
        <translation>Übertemperaturgradstunden +4K</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Overtemperature degree hours (over 26%1C)</source>
        <translation>Übertemperaturgradstunden (über 26%1C)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Annual heating demand</source>
        <translation>Jährlicher Heizwärmebedarf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Annual cooling demand</source>
        <translation>Jährlicher Kühlbedarf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Room model</source>
        <translation>Raummodell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detailed</source>
        <translation>Detailliert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>ResultsTabWidgetDIN4108</name>
    <message>
        <location filename="../../app/src/ResultsTabWidgetDIN4108.ui" line="+14"/>
        <location filename="../../app/src/ResultsTabWidgetDIN4108.cpp" line="+60"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ResultsWidget</name>
    <message>
        <location filename="../../app/src/ResultsWidget.cpp" line="+33"/>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EN 15251</source>
        <translation>EN 15251</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radiation Loads</source>
        <translation>Strahlungslasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hourly Thermal Loads</source>
        <translation>Stündliche thermische Lasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+57"/>
        <source>Hourly Moisture Loads</source>
        <translation>Stündliche Feuchtelasten</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Monthly Thermal Load</source>
        <translation>Monatliche thermische Lasten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Annual Results</source>
        <translation>Jahresergebnisse</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Room air above saturation: the relative humidity lay above 100 % for %L1 h, first on %2 at %3; its highest value was %4 % on %5 at %6. The room model does not condense water out of the room air, so these hours are not physical. An air change (infiltration, natural or mechanical ventilation) or dehumidification by the cooling model helps.</source>
        <translation>Raumluft über der Sättigung: Die relative Feuchte lag %L1 h über 100 %, zuerst am %2 um %3; ihr höchster Wert war %4 % am %5 um %6. Das Raummodell scheidet kein Wasser aus der Raumluft aus, diese Stunden sind daher nicht physikalisch. Abhilfe schafft ein Luftwechsel (Infiltration, natürliche oder mechanische Lüftung) oder die Entfeuchtung durch das Kühlmodell.</translation>
    </message>
</context>
<context>
    <name>Room</name>
    <message>
        <location filename="../../model/src/MV_Room.cpp" line="+112"/>
        <source>Importing materials</source>
        <translation>Materialien werden importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DB-Material (id #%1) has same parameters, reusing this material.</source>
        <translation>Das Datenbankmaterial (Id %1) hat dieselben Kennwerte und wird verwendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing material &apos;%1&apos; (id #%2) into material database.</source>
        <translation>Das Material &apos;%1&apos; (Id %2) wird in die Materialdatenbank importiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported material &apos;%1&apos;exists already in DB (with ID #%2].</source>
        <translation>Das importierte Material &apos;%1&apos; ist bereits in der Datenbank enthalten (Id %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding material &apos;%1&apos; [origID #%2, newID #%3] to database.</source>
        <translation>Das Material &apos;%1&apos; wird der Datenbank hinzugefügt (Id in der Datei %2, neue Id %3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importing construction types</source>
        <translation>Konstruktionstypen werden importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing construction type &apos;%1&apos; (id #%2) into database.</source>
        <translation>Der Konstruktionstyp &apos;%1&apos; (Id %2) wird in die Datenbank importiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported construction type &apos;%1&apos;exists already in DB (with ID #%2].</source>
        <translation>Der importierte Konstruktionstyp &apos;%1&apos; ist bereits in der Datenbank enthalten (Id %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding construction type &apos;%1&apos; [origID #%2, newID #%3] to database.</source>
        <translation>Der Konstruktionstyp &apos;%1&apos; wird der Datenbank hinzugefügt (Id in der Datei %2, neue Id %3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>construction type</source>
        <translation>Konstruktionstyp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importing window types</source>
        <translation>Fenstertypen werden importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing window type &apos;%1&apos; (id #%2) into database.</source>
        <translation>Der Fenstertyp &apos;%1&apos; (Id %2) wird in die Datenbank importiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported window type &apos;%1&apos;exists already in DB (with ID #%2].</source>
        <translation>Der importierte Fenstertyp &apos;%1&apos; ist bereits in der Datenbank enthalten (Id %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding window type &apos;%1&apos; [origID #%2, newID #%3] to database.</source>
        <translation>Der Fenstertyp &apos;%1&apos; wird der Datenbank hinzugefügt (Id in der Datei %2, neue Id %3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Importing shading types</source>
        <translation>Sonnenschutzarten werden importiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importing shading type &apos;%1&apos; (id #%2) into database.</source>
        <translation>Die Sonnenschutzart &apos;%1&apos; (Id %2) wird in die Datenbank importiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported shading type &apos;%1&apos;exists already in DB (with ID #%2].</source>
        <translation>Die importierte Sonnenschutzart &apos;%1&apos; ist bereits in der Datenbank enthalten (Id %2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adding shading type &apos;%1&apos; [origID #%2, newID #%3] to database.</source>
        <translation>Die Sonnenschutzart &apos;%1&apos; wird der Datenbank hinzugefügt (Id in der Datei %2, neue Id %3).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shading type</source>
        <translation>Sonnenschutz</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The %1 &apos;%2&apos; (id %3) of the project cannot be added to the database: every id up to %4 is taken or was handed out.</source>
        <translation>%1 &apos;%2&apos; (Id %3) des Projekts kann nicht in die Datenbank aufgenommen werden: jede Id bis %4 ist belegt oder wurde schon vergeben.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%2
Error reading XML tag #%1.</source>
        <translation>%2
Fehler beim Lesen des XML-Elements Nr. %1.</translation>
    </message>
    <message>
        <location line="+331"/>
        <source>a value of the project is not a finite number (%1), which the project file cannot hold</source>
        <translation>ein Wert des Projekts ist keine endliche Zahl (%1), die die Projektdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the value of %1 is not a finite number (%2), which the project file cannot hold</source>
        <translation>der Wert in %1 ist keine endliche Zahl (%2), die die Projektdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Expected RoomModelProject-XML.</source>
        <translation>Die Datei ist kein Raummodell-Projekt (RoomModelProject-XML erwartet).</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Error reading &apos;%1&apos; database section.</source>
        <translation>Fehler beim Lesen des Datenbankabschnitts &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Error reading the DIN 4108-2 section.</source>
        <translation>Fehler beim Lesen des Abschnitts zur DIN 4108-2.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot open project file &apos;%1&apos;: %2</source>
        <translation>Die Projektdatei &apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Error reading project file &apos;%1&apos; near line %2.</source>
        <translation>Fehler beim Lesen der Projektdatei &apos;%1&apos; nahe Zeile %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error in project file &apos;%1&apos; at line %2, column %3: %4</source>
        <translation>Fehler in der Projektdatei &apos;%1&apos; in Zeile %2, Spalte %3: %4</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Construction %1 of the room: its wall area (element &apos;AW&apos;, %2 m2) and window area (element &apos;AF&apos;, %3 m2) add up to more than the largest number; the total area of a construction must be a finite number.</source>
        <translation>Konstruktion %1 des Raums: ihre Wandfläche (Element „AW“, %2 m²) und Fensterfläche (Element „AF“, %3 m²) ergeben zusammen mehr als die größte Zahl; die Gesamtfläche einer Konstruktion muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Invalid value for &apos;SimulationStartTime&apos; parameter. Start time must be &gt; than 0 seconds.</source>
        <translation>Ungültiger Wert für den Parameter &apos;SimulationStartTime&apos;. Die Startzeit muss größer als 0 Sekunden sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid value for &apos;SimulationEndTime&apos; parameter. End time must be &gt; than 0 seconds.</source>
        <translation>Ungültiger Wert für den Parameter &apos;SimulationEndTime&apos;. Die Endzeit muss größer als 0 Sekunden sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid value for &apos;SimulationStartTime&apos; parameter. Start time must be at most %1 seconds (%2 years).</source>
        <translation>Ungültiger Wert für den Parameter &apos;SimulationStartTime&apos;. Die Startzeit darf höchstens %1 Sekunden (%2 Jahre) betragen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid value for &apos;SimulationEndTime&apos; parameter. End time must be at most %1 seconds (%2 years).</source>
        <translation>Ungültiger Wert für den Parameter &apos;SimulationEndTime&apos;. Die Endzeit darf höchstens %1 Sekunden (%2 Jahre) betragen.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Invalid value &apos;%1&apos; of the element &apos;RoomModel&apos;: expected &apos;Standard&apos; or &apos;Detailed&apos;.</source>
        <translation>Ungültiger Wert &apos;%1&apos; des Elements &apos;RoomModel&apos;: erwartet wird &apos;Standard&apos; oder &apos;Detailed&apos;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid value &apos;%1&apos; of the element &apos;RadiantShareOfInternalLoads&apos;: the share must lie between 0 and 1.</source>
        <translation>Ungültiger Wert &apos;%1&apos; des Elements &apos;RadiantShareOfInternalLoads&apos;: der Anteil muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid value for &apos;OutputTimeSteps&apos; parameter. Output time step must be at least 1 second.</source>
        <translation>Ungültiger Wert für den Parameter &apos;OutputTimeSteps&apos;. Der Ausgabezeitschritt muss mindestens 1 Sekunde betragen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Invalid value for &apos;OutputTimeSteps&apos; parameter. Output time step must exactly 3600 seconds for two-year-simulation (or not defined in project file).</source>
        <translation>Ungültiger Wert für den Parameter &apos;OutputTimeSteps&apos;. Für eine Zweijahressimulation muss der Ausgabezeitschritt genau 3600 Sekunden betragen (oder in der Projektdatei fehlen).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid value for &apos;SimulationEndTime&apos; parameter. SimulationEndTime must be exactly 365*24*3600 = 31536000 seconds for two-year-simulation (or not defined in project file).</source>
        <translation>Ungültiger Wert für den Parameter &apos;SimulationEndTime&apos;. Für eine Zweijahressimulation muss SimulationEndTime genau 365*24*3600 = 31536000 Sekunden betragen (oder in der Projektdatei fehlen).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid value for &apos;SimulationStartTime&apos; parameter. SimulationStartTime must be exactly 0 seconds for two-year-simulation (or not defined in project file).</source>
        <translation>Ungültiger Wert für den Parameter &apos;SimulationStartTime&apos;. Für eine Zweijahressimulation muss SimulationStartTime genau 0 Sekunden betragen (oder in der Projektdatei fehlen).</translation>
    </message>
</context>
<context>
    <name>RoomConstruction</name>
    <message>
        <location filename="../../model/src/MV_RoomConstruction.cpp" line="+54"/>
        <source>Missing or invalid construction type Id. Please select a valid construction type!</source>
        <translation>Fehlende oder ungültige Id des Konstruktionstyps. Bitte wählen Sie einen gültigen Konstruktionstyp!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error in construction type definition. Open the database and check the construction input data!</source>
        <translation>Fehler in der Definition des Konstruktionstyps. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten der Konstruktion!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown or undefined window type. Please select a different window for this construction!</source>
        <translation>Unbekannter oder nicht definierter Fenstertyp. Bitte wählen Sie für diese Konstruktion ein anderes Fenster!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in definition of the window used in this construction. Open the database and check the input data for this window type!</source>
        <translation>Fehler in der Definition des Fensters dieser Konstruktion. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten dieses Fenstertyps!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown or undefined shading type. Please select a different shading type for this construction!</source>
        <translation>Unbekannter oder nicht definierter Sonnenschutz. Bitte wählen Sie für diese Konstruktion einen anderen Sonnenschutz!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in definition of the shading type used in this construction. Open the database and check the input data for this shading type!</source>
        <translation>Fehler in der Definition des Sonnenschutzes dieser Konstruktion. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten dieses Sonnenschutzes!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The wall area must be a finite number.</source>
        <translation>Die Wandfläche muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The total wall area cannot be negative.</source>
        <translation>Die gesamte Wandfläche darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The window area must be a finite number.</source>
        <translation>Die Fensterfläche muss eine endliche Zahl sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The window area cannot be negative.</source>
        <translation>Die Fensterfläche darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The wall area and the window area must add up to a finite number.</source>
        <translation>Wand- und Fensterfläche müssen zusammen eine endliche Zahl ergeben.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Outside wall/roof</source>
        <translation>Außenwand/Dach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside wall/construction</source>
        <translation>Innenwand/-bauteil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction to other thermal zone</source>
        <translation>Bauteil zu einer anderen thermischen Zone</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Unknown construction type &apos;%1&apos; in element &apos;type&apos; (expected Outside, Inside or FixedTemperature).</source>
        <translation>Unbekannter Konstruktionstyp &apos;%1&apos; im Element &apos;type&apos; (erwartet: Outside, Inside oder FixedTemperature).</translation>
    </message>
</context>
<context>
    <name>RoomModelDialog</name>
    <message>
        <location filename="../../app/src/ProjectDatabaseImport.cpp" line="+152"/>
        <source>&apos;%1&apos;: another program window holds this lock and did not release it within a few seconds; nothing was written</source>
        <translation>&apos;%1&apos;: ein anderes Programmfenster hält diese Sperre und hat sie nicht innerhalb weniger Sekunden freigegeben; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Error saving user database</source>
        <translation>Fehler beim Speichern der Benutzerdatenbank</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Couldn&apos;t save database to directory: %1</source>
        <translation>Die Datenbank konnte nicht im Verzeichnis gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialog.cpp" line="+137"/>
        <source>%1 - %2 - Version %3</source>
        <translation>%1 - %2 - Version %3</translation>
    </message>
    <message>
        <location line="+37"/>
        <location line="+6"/>
        <source>Initialization error</source>
        <translation>Initialisierungsfehler</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Geometry and Climate</source>
        <translation>Geometrie und Klima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical Ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Infiltration</source>
        <translation>Infiltration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (equipment)</source>
        <translation>Innere Wärmegewinne (Geräte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Wärmegewinne (Personen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading Control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Structural Shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIN 4108-2</source>
        <translation>DIN 4108-2</translation>
    </message>
    <message>
        <location filename="../../app/src/MoistureLoadsHourlyPlot.cpp" line="-9"/>
        <location filename="../../app/src/RoomModelDialog.cpp" line="+1"/>
        <location line="+329"/>
        <source>Moisture Loads</source>
        <translation>Feuchtelasten</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialog.cpp" line="-328"/>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Export model...</source>
        <translation>Modell exportieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>These items could not be written into the user database: another program window gave their ids, or those of the materials of their layers, and every id up to %1 is taken or was handed out in the user database.</source>
        <translation>Diese Einträge konnten nicht in die Benutzerdatenbank geschrieben werden: Ein anderes Programmfenster hat ihre Ids oder die der Materialien ihrer Schichten vergeben, und jede Id bis %1 ist in der Benutzerdatenbank belegt oder wurde schon einmal vergeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>They stay in this window as items of the project; saving the project keeps those it uses.</source>
        <translation>Sie bleiben in diesem Fenster Einträge des Projekts; beim Speichern behält das Projekt die, die es verwendet.</translation>
    </message>
    <message>
        <location filename="../../app/src/ProjectDatabaseImport.cpp" line="-95"/>
        <location filename="../../app/src/RoomModelDialog.cpp" line="-12"/>
        <location line="+3"/>
        <location line="+12"/>
        <location filename="../../app/src/UnreadUserItems.cpp" line="+102"/>
        <source>User database</source>
        <translation>Benutzerdatenbank</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialog.cpp" line="-20"/>
        <source>Another program window deleted from the user database what this project uses:</source>
        <translation>Ein anderes Programmfenster hat aus der Benutzerdatenbank gelöscht, was dieses Projekt verwendet:</translation>
    </message>
    <message>
        <location filename="../../app/src/ProjectDatabaseImport.cpp" line="-2"/>
        <location filename="../../app/src/RoomModelDialog.cpp" line="+3"/>
        <source>The project keeps its own copy of these items and saves it with the project.</source>
        <translation>Das Projekt behält eine eigene Kopie dieser Einträge und speichert sie mit dem Projekt.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>These items were not added to the user database: every id up to %1 is taken or was handed out in the user database.</source>
        <translation>Diese Einträge wurden nicht in die Benutzerdatenbank übernommen: Jede Id bis %1 ist in der Benutzerdatenbank belegt oder wurde schon einmal vergeben.</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialog.cpp" line="+113"/>
        <source>Model export</source>
        <translation>Modellexport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The model export starts from the project file. Please save the project first.</source>
        <translation>Der Modellexport geht von der Projektdatei aus. Bitte speichern Sie das Projekt zuerst.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+4"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogProject.cpp" line="+49"/>
        <source>Room model projects (*.rmxml);;All files(*.*)</source>
        <translation>Raummodell-Projekte (*.rmxml);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Open Room-Model Project</source>
        <translation>Raummodell-Projekt öffnen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Write Error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location filename="../../app/src/SimulationRun.cpp" line="+75"/>
        <source>The project file &apos;%1&apos; cannot be read (line %2, column %3):
%4</source>
        <translation>Die Projektdatei &apos;%1&apos; kann nicht gelesen werden (Zeile %2, Spalte %3):
%4</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogProject.cpp" line="-123"/>
        <source>Construction %1 of the room (%2, %3, %4)</source>
        <translation>Konstruktion %1 des Raums (%2, %3, %4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a window area of %1 m² without window type is wall, as choosing no window in the table makes it: %2 m² of wall, no window.</source>
        <translation>eine Fensterfläche von %1 m² ohne Fenstertyp ist Wand, wie es die Wahl „Kein Fenster“ in der Tabelle macht: %2 m² Wand, kein Fenster.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a window area of %1 m² is left out: only outside constructions have windows. The wall keeps its %2 m².</source>
        <translation>eine Fensterfläche von %1 m² fällt weg: nur Außenbauteile haben Fenster. Die Wand behält ihre %2 m².</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project &apos;%1&apos; has window areas that the room model counts neither as wall nor as window. They are read as the construction table makes such a row:</source>
        <translation>Das Projekt &apos;%1&apos; hat Fensterflächen, die das Raummodell weder als Wand noch als Fenster zählt. Sie werden so gelesen, wie die Bauteiltabelle eine solche Zeile macht:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The table, the simulation, the report and the exports count these areas; saving the project stores them so.</source>
        <translation>Tabelle, Simulation, Bericht und Exporte zählen diese Flächen; beim Speichern des Projekts werden sie so abgelegt.</translation>
    </message>
    <message>
        <location filename="../../app/src/SimulationRun.cpp" line="-1"/>
        <source>Couldn&apos;t open file &apos;%1&apos; for reading: %2.</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht zum Lesen geöffnet werden: %2.</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogProject.cpp" line="+39"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Couldn&apos;t write the project file &apos;%1&apos;: %2.
The project has not been saved.</source>
        <translation>Die Projektdatei &apos;%1&apos; konnte nicht geschrieben werden: %2.
Das Projekt wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>new_project</source>
        <translation>neues_projekt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Select Room-Model Project File</source>
        <translation>Raummodell-Projektdatei wählen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Backup Error</source>
        <translation>Fehler bei der Sicherungskopie</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the project holds %1</source>
        <translation>das Projekt enthält %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Material database</source>
        <translation>Materialdatenbank</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Construction database</source>
        <translation>Konstruktionsdatenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window database</source>
        <translation>Fensterdatenbank</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shading type database</source>
        <translation>Sonnenschutzdatenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the database holds %1</source>
        <translation>die Datenbank enthält %1</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Couldn&apos;t write the backup copy &apos;%1&apos;: %2.

Save the project anyway?</source>
        <translation>Die Sicherungskopie &apos;%1&apos; konnte nicht geschrieben werden: %2.

Das Projekt trotzdem speichern?</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Room-Model</source>
        <translation>Raummodell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrote project file &apos;%1&apos;.</source>
        <translation>Die Projektdatei &apos;%1&apos; wurde geschrieben.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Closing the window stops the running calculation, even if you cancel here.</source>
        <translation>Das Schließen des Fensters bricht die laufende Berechnung ab, auch wenn Sie das Schließen hier abbrechen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Project File</source>
        <translation>Projektdatei speichern</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Would you like to save the project file?</source>
        <translation>Möchten Sie die Projektdatei speichern?</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogRun.cpp" line="+59"/>
        <source>Saving outputs</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Storing calculation results in &apos;%1&apos;</source>
        <translation>Die Rechenergebnisse werden in &apos;%1&apos; gespeichert</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Details are in the log file &apos;%1&apos;.</source>
        <translation>Details stehen in der Protokolldatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../../app/src/SimulationRun.cpp" line="+95"/>
        <source>The integrator reduced its step size to %L1 s and could still not meet its error and convergence tests: the room&apos;s equations cannot be solved with these inputs. Check the room&apos;s dimensions (floor area, height) and the loads.</source>
        <translation>Der Integrator hat seine Schrittweite auf %L1 s verkleinert und konnte seine Fehler- und Konvergenztests trotzdem nicht erfüllen: Die Gleichungen des Raums sind mit diesen Eingaben nicht lösbar. Prüfen Sie die Abmessungen des Raums (Grundfläche, Höhe) und die Lasten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The integrator needed too many steps for one output interval. Check the room&apos;s dimensions (floor area, height) and the loads.</source>
        <translation>Der Integrator brauchte zu viele Schritte für ein Ausgabeintervall. Prüfen Sie die Abmessungen des Raums (Grundfläche, Höhe) und die Lasten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The room model could not be evaluated for the states the integrator tried. Check the room&apos;s dimensions (floor area, height) and the loads.</source>
        <translation>Das Raummodell ließ sich für die Zustände, die der Integrator versuchte, nicht berechnen. Prüfen Sie die Abmessungen des Raums (Grundfläche, Höhe) und die Lasten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The integrator&apos;s linear equation solver failed. Check the room&apos;s dimensions (floor area, height) and the loads.</source>
        <translation>Der Löser der linearen Gleichungssysteme des Integrators ist gescheitert. Prüfen Sie die Abmessungen des Raums (Grundfläche, Höhe) und die Lasten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The integrator could not complete a step.</source>
        <translation>Der Integrator konnte einen Schritt nicht abschließen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simulated time reached: %L1 d.</source>
        <translation>Erreichte simulierte Zeit: %L1 d.</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogRun.cpp" line="+37"/>
        <source>Notes on this calculation: see the tab &quot;%1&quot;.</source>
        <translation>Hinweise zu dieser Berechnung: siehe Registerkarte „%1“.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The calculation was stopped when the window was asked to close.</source>
        <translation>Die Berechnung wurde abgebrochen, als das Fenster geschlossen werden sollte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No results: the calculation was stopped when the window was asked to close.</source>
        <translation>Keine Ergebnisse: Die Berechnung wurde abgebrochen, als das Fenster geschlossen werden sollte.</translation>
    </message>
    <message>
        <location filename="../../app/src/SimulationRun.cpp" line="-63"/>
        <source>Annual hourly schedule without values, the calculation used the constant value: %1.</source>
        <translation>Stündlicher Jahreszeitplan ohne Werte, die Berechnung hat den konstanten Wert verwendet: %1.</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogRun.cpp" line="+37"/>
        <location line="+159"/>
        <source>Project not yet saved</source>
        <translation>Projekt noch nicht gespeichert</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+159"/>
        <source>Please save the project at least once before running the simulation (otherwise the output directory is undefined)!</source>
        <translation>Bitte speichern Sie das Projekt mindestens einmal, bevor Sie die Simulation starten (sonst ist das Ausgabeverzeichnis nicht festgelegt)!</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+3"/>
        <location line="+42"/>
        <source>Solver error</source>
        <translation>Fehler des Rechenkerns</translation>
    </message>
    <message>
        <location filename="../../app/src/ExportModelDialog.cpp" line="-481"/>
        <location filename="../../app/src/SimulationRun.cpp" line="-26"/>
        <source>Missing climate data for location &apos;%1&apos;.</source>
        <translation>Für den Standort &apos;%1&apos; fehlen Klimadaten.</translation>
    </message>
    <message>
        <location filename="../../app/src/SimulationRun.cpp" line="+2"/>
        <source>Climata data initialization failed.</source>
        <translation>Die Klimadaten konnten nicht initialisiert werden.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Error during solver initialization:</source>
        <translation>Fehler bei der Initialisierung des Rechenkerns:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error while running solver:</source>
        <translation>Fehler während der Berechnung:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot create the folder &apos;%1&apos; for the result files: %2.</source>
        <translation>Der Ordner &apos;%1&apos; für die Ergebnisdateien konnte nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write result files:
%1</source>
        <translation>Die Ergebnisdateien konnten nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Calculation error at %L1 d:</source>
        <translation>Rechenfehler bei %L1 d:</translation>
    </message>
    <message>
        <location filename="../../app/src/RoomModelDialogRun.cpp" line="+95"/>
        <location line="+19"/>
        <location line="+22"/>
        <location line="+3"/>
        <source>Report Error</source>
        <translation>Berichtsfehler</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Valid simulation results are needed for the report.</source>
        <translation>Für den Bericht werden gültige Simulationsergebnisse benötigt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There were errors during the simulation. Valid simulation results are needed for the report.</source>
        <translation>Bei der Simulation sind Fehler aufgetreten. Für den Bericht werden gültige Simulationsergebnisse benötigt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Assessment report</source>
        <translation>Nachweisbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Input options</source>
        <translation>Eingabeoptionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Output options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>There are no complete simulation results to export. Please run the simulation first.</source>
        <translation>Es gibt keine vollständigen Simulationsergebnisse zum Exportieren. Bitte führen Sie zuerst die Simulation aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select target directory</source>
        <translation>Zielverzeichnis wählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These result files could not be written:
%1</source>
        <translation>Diese Ergebnisdateien konnten nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>RunDialog</name>
    <message>
        <location filename="../../app/src/RunDialog.ui" line="+14"/>
        <source>Start Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1-Year simulation (for thermal comfort in summer)</source>
        <translation>1-Jahres-Simulation (für die thermische Behaglichkeit im Sommer)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2-Year simulation (energy consumption)</source>
        <translation>2-Jahres-Simulation (Energieverbrauch)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Automatically write results to file after simulation</source>
        <translation>Ergebnisse nach der Simulation automatisch in eine Datei schreiben</translation>
    </message>
    <message>
        <location filename="../../app/src/RunDialog.cpp" line="+34"/>
        <source>Run simulation</source>
        <translation>Simulation ausführen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The room was changed since the last simulation. Without a new simulation, the report shows the results of the last simulation with the inputs it used.</source>
        <translation>Der Raum wurde seit der letzten Simulation geändert. Ohne neue Simulation zeigt der Bericht die Ergebnisse der letzten Simulation mit den Eingaben, mit denen sie berechnet wurden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Simulation results need to be updated before generating report (you may skip the simulation, if input data has not been modified)</source>
        <translation>Vor dem Erstellen des Berichts müssen die Simulationsergebnisse aktualisiert werden (die Simulation kann übersprungen werden, wenn die Eingabedaten nicht geändert wurden)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Skip simulation</source>
        <translation>Simulation überspringen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The report needs simulation results of the project as it is shown: the simulation runs first.</source>
        <translation>Der Bericht braucht Simulationsergebnisse des angezeigten Projekts: zuerst wird die Simulation ausgeführt.</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../../model/src/MV_Schedule.cpp" line="+331"/>
        <source>Invalid x unit in linear spline &apos;%1&apos;, expected time point in [s] or convertible unit.</source>
        <translation>Ungültige x-Einheit in der linearen Kurve &apos;%1&apos;, erwartet wird ein Zeitpunkt in [s] oder einer umrechenbaren Einheit.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Invalid data in linear spline &apos;%1&apos;, cannot create monotonically increasing spline.</source>
        <translation>Ungültige Daten in der linearen Kurve &apos;%1&apos;: die x-Werte steigen nicht streng monoton.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error reading LinearSpline data in schedule.</source>
        <translation>Fehler beim Lesen der linearen Kurve des Zeitplans.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Error reading annual values of schedule &apos;%1&apos;.</source>
        <translation>Fehler beim Lesen der Jahreswerte des Zeitplans &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No KVD file given for the annual schedule.</source>
        <translation>Für den Jahreszeitplan ist keine KVD-Datei angegeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>KVD file &apos;%1&apos; does not exist or is not a regular file.</source>
        <translation>Die KVD-Datei &apos;%1&apos; existiert nicht oder ist keine reguläre Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot determine the size of KVD file &apos;%1&apos;.</source>
        <translation>Die Größe der KVD-Datei &apos;%1&apos; kann nicht ermittelt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>KVD file &apos;%1&apos; is too large (%2 bytes, at most %3 bytes allowed).</source>
        <translation>Die KVD-Datei &apos;%1&apos; ist zu groß (%2 Bytes, höchstens %3 Bytes sind erlaubt).</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+6"/>
        <source>Error reading KVD file &apos;%1&apos;.</source>
        <translation>Fehler beim Lesen der KVD-Datei &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>KVD file &apos;%1&apos; holds no values.</source>
        <translation>Die KVD-Datei &apos;%1&apos; enthält keine Werte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>KVD file &apos;%1&apos; does not hold one year of hourly values.</source>
        <translation>Die KVD-Datei &apos;%1&apos; enthält nicht ein Jahr mit Stundenwerten.</translation>
    </message>
</context>
<context>
    <name>ScheduleInputWidget</name>
    <message>
        <location filename="../../app/src/ScheduleInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Constant value:</source>
        <translation>Konstanter Wert:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Winter schedule</source>
        <translation>Winterzeitplan</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+54"/>
        <source>Begins at day:</source>
        <translation>Beginnt am Tag:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Summer schedule</source>
        <translation>Sommerzeitplan</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+139"/>
        <source>Maximum value</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Weekday schedule</source>
        <translation>Werktagszeitplan</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+59"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Fridays</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Weekend schedule</source>
        <translation>Wochenendzeitplan</translation>
    </message>
    <message>
        <location filename="../../app/src/ScheduleInputWidget.cpp" line="+79"/>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily cycle (Winter/Summer)</source>
        <translation>Tagesgang (Winter/Sommer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily cycle (Weekday/Weekend)</source>
        <translation>Tagesgang (Werktag/Wochenende)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annual hourly schedule</source>
        <translation>Stündlicher Jahreszeitplan</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Copy the schedule into the clipboard, then press the matching import button!</source>
        <translation>Kopieren Sie den Zeitplan in die Zwischenablage und drücken Sie dann die passende Einfügen-Schaltfläche!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paste (day,value)</source>
        <translation>Einfügen (Tag,Wert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in days since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei durch Leerraum getrennten Spalten. Die erste Spalte enthält Zeitpunkte in Tagen seit dem 1. Januar, 0 Uhr, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal nennen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste (hour,value)</source>
        <translation>Einfügen (Stunde,Wert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in hours since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei durch Leerraum getrennten Spalten. Die erste Spalte enthält Zeitpunkte in Stunden seit dem 1. Januar, 0 Uhr, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal nennen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste (hourly values)</source>
        <translation>Einfügen (Stundenwerte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expects 8760 hourly values, separated by whitespace/endline characters.</source>
        <translation>Erwartet 8760 Stundenwerte, getrennt durch Leerzeichen oder Zeilenumbrüche.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Schedule Plot</source>
        <translation>Diagramm des Zeitplans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabulated Values</source>
        <translation>Tabellenwerte</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MMM dd</source>
        <translation>dd. MMM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Maximum value in %1</source>
        <translation>Höchstwert in %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maximum value allowed for input; it must be larger than %1.</source>
        <translation>Höchster zulässiger Eingabewert; er muss größer als %1 sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 [%2]:</source>
        <translation>%1 [%2]:</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>No hourly values: the calculation uses the constant value instead (%1).</source>
        <translation>Keine Stundenwerte: Die Berechnung verwendet stattdessen den konstanten Wert (%1).</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>MMMM dd</source>
        <translation>dd. MMMM</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Invalid format, expected 8760 hourly values.</source>
        <translation>Ungültiges Format, erwartet werden 8760 Stundenwerte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The value %1 at hour %2 of the year is refused: %3</source>
        <translation>Der Wert %1 in Stunde %2 des Jahres wird abgelehnt: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Invalid format, expected table with two columns of numbers, separated by white-space character(s).</source>
        <translation>Ungültiges Format, erwartet wird eine Tabelle mit zwei Zahlenspalten, getrennt durch Leerraum.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No data on clipboard</source>
        <translation>Keine Daten in der Zwischenablage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot paste schedule data</source>
        <translation>Die Zeitplandaten können nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>SchedulePlot</name>
    <message>
        <location filename="../../app/src/SchedulePlot.cpp" line="+36"/>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../../widgets/src/Pavix_Settings.cpp" line="+152"/>
        <source>Missing user preferences</source>
        <translation>Fehlende Benutzereinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open the preferences dialog and specify a text editor first!</source>
        <translation>Bitte öffnen Sie zuerst die Einstellungen und geben Sie einen Texteditor an!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error starting external application</source>
        <translation>Fehler beim Starten eines externen Programms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text editor &apos;%1&apos; could not be started.</source>
        <translation>Der Texteditor &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+15"/>
        <source>Do not show this dialog again.</source>
        <translation>Diesen Dialog nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>ShadingControlModelInputWidget</name>
    <message>
        <location filename="../../app/src/ShadingControlModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum radiation intensity. Above this limit, shading is fully closed.</source>
        <translation>Maximale Strahlungsintensität. Oberhalb dieser Grenze ist der Sonnenschutz ganz geschlossen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Horizontal [W/m2]:</source>
        <translation>Horizontal [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>North [W/m2]:</source>
        <translation>Nord [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>East [W/m2]:</source>
        <translation>Ost [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>South [W/m2]:</source>
        <translation>Süd [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>West [W/m2]:</source>
        <translation>West [W/m2]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location filename="../../app/src/ShadingControlModelInputWidget.cpp" line="+19"/>
        <source>Shading Control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A shading fraction between 0 and 1 (off = 0, on = 1).</source>
        <translation>Ein Verschattungsanteil zwischen 0 und 1 (aus = 0, an = 1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduled</source>
        <translation>Nach Zeitplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity-Controlled</source>
        <translation>Strahlungsgesteuert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf horizontalen Flächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surfaces with inclination angle &lt; 45 degree are considered as horizontal surfaces.</source>
        <translation>Flächen mit einem Neigungswinkel &lt; 45 Grad gelten als horizontale Flächen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Westflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Südflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Nordflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Ostflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
</context>
<context>
    <name>ShadingDBModel</name>
    <message>
        <location filename="../../app/src/ShadingDBModel.cpp" line="+57"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading factor [-]</source>
        <translation>Abminderungsfaktor [-]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Percentage of solar radiation that still passes through the window (0-fully shaded, ..., 1-no shading).</source>
        <translation>Anteil der Sonnenstrahlung, der noch durch das Fenster gelangt (0 - vollständig verschattet, ..., 1 - keine Verschattung).</translation>
    </message>
</context>
<context>
    <name>ShadingDBWidget</name>
    <message>
        <location filename="../../app/src/ShadingDBWidget.cpp" line="+23"/>
        <source>Another program window deleted the shading type &apos;%1&apos; [Id %2] that was shown here.</source>
        <translation>Ein anderes Programmfenster hat die hier gezeigte Sonnenschutzart &apos;%1&apos; [Id %2] gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program window kept the shading type &apos;%1&apos; [Id %2] that was deleted here (it was still editing or using it): it is back in the user database.</source>
        <translation>Ein anderes Programmfenster hat die hier gelöschte Sonnenschutzart &apos;%1&apos; [Id %2] behalten (es bearbeitete oder verwendete sie noch): Sie ist wieder in der Benutzerdatenbank.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adds a new shading type.</source>
        <translation>Fügt einen neuen Sonnenschutz hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected shading type.</source>
        <translation>Entfernt den ausgewählten Sonnenschutz.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Shading Types</source>
        <translation>Sonnenschutzarten</translation>
    </message>
</context>
<context>
    <name>ShadingEditWidget</name>
    <message>
        <location filename="../../app/src/ShadingEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shading Type</source>
        <translation>Sonnenschutz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Shading factor [0..1; 0 - fully shaded, 1 - no shading]:</source>
        <translation>Abminderungsfaktor [0..1; 0 - vollständig verschattet, 1 - keine Verschattung]:</translation>
    </message>
    <message>
        <location filename="../../app/src/ShadingEditWidget.cpp" line="+22"/>
        <source>Shading factor must be a percentage, a value between 0 and 1.</source>
        <translation>Der Abminderungsfaktor muss ein Anteilswert zwischen 0 und 1 sein.</translation>
    </message>
</context>
<context>
    <name>StructuralShadingInputDialog</name>
    <message>
        <location filename="../../app/src/StructuralShadingInputDialog.ui" line="+14"/>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>background-color: rgb(128, 189, 206);</source>
        <translation>background-color: rgb(128, 189, 206);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Height h&lt;sub&gt;win&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;win&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Width b&lt;sub&gt;win&lt;/sub&gt; [m]</source>
        <translation>Breite b&lt;sub&gt;win&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area [m2]</source>
        <translation>Fläche [m2]</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Overhang</source>
        <translation>Überstand</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>background-color: rgb(237, 191, 176);</source>
        <translation>background-color: rgb(237, 191, 176);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Width w&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Length l&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Länge l&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Distance d&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Offset o&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sidefin A</source>
        <translation>Seitenblende A</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>background-color: rgb(169, 182, 160);</source>
        <translation>background-color: rgb(169, 182, 160);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Width w&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Height h&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Distance d&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Offset o&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sidefine B</source>
        <translation>Seitenblende B</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>background-color: rgb(227, 171, 106);</source>
        <translation>background-color: rgb(227, 171, 106);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Width w&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Height h&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Distance d&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Offset o&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location filename="../../app/src/StructuralShadingInputDialog.cpp" line="+72"/>
        <source>%1: a height of %2 m would make the window of %3 m2 wider than any number.</source>
        <translation>%1: Eine Höhe von %2 m würde das Fenster von %3 m2 breiter als jede Zahl machen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: a width of %2 m would make the window of %3 m2 %4 m high; its height must be greater than %5 and at most %6 m.</source>
        <translation>%1: Eine Breite von %2 m würde das Fenster von %3 m2 %4 m hoch machen; seine Höhe muss größer als %5 und höchstens %6 m sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: a width of %2 m would make the window of %3 m2 higher than any number; its height must be greater than %4 and at most %5 m.</source>
        <translation>%1: Eine Breite von %2 m würde das Fenster von %3 m2 höher als jede Zahl machen; seine Höhe muss größer als %4 und höchstens %5 m sein.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Height of Window in [m]</source>
        <translation>Höhe des Fensters in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width of Window in [m]</source>
        <translation>Breite des Fensters in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area of Window in [m2]</source>
        <translation>Fläche des Fensters in [m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of left Fin in [m]</source>
        <translation>Tiefe der linken Seitenblende in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of left Fin in [m]</source>
        <translation>Höhe der linken Seitenblende in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset between left Fin and Window in [m]</source>
        <translation>Versatz zwischen linker Seitenblende und Fenster in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance between left Fin to Window in [m]</source>
        <translation>Abstand der linken Seitenblende zum Fenster in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of right Fin in [m]</source>
        <translation>Tiefe der rechten Seitenblende in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of right Fin in [m]</source>
        <translation>Höhe der rechten Seitenblende in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset between right Fin and Window in [m]</source>
        <translation>Versatz zwischen rechter Seitenblende und Fenster in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance between right Fin to Window in [m]</source>
        <translation>Abstand der rechten Seitenblende zum Fenster in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Depth of Overhang  in [m]</source>
        <translation>Tiefe des Überstands in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length of Overhang  in [m]</source>
        <translation>Länge des Überstands in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Offset between Overhang  and Window in [m]</source>
        <translation>Versatz zwischen Überstand und Fenster in [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance between Overhang  to Window in [m]</source>
        <translation>Abstand des Überstands zum Fenster in [m]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: a value from %2 to %3.</source>
        <translation>%1: ein Wert von %2 bis %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: a value greater than %2 and at most %3.</source>
        <translation>%1: ein Wert größer als %2 und höchstens %3.</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>%1: the field &quot;%2&quot; holds no valid value.&lt;br&gt;%3&lt;br&gt;Correct the value, or close the dialog with Cancel.</source>
        <translation>%1: Das Feld „%2“ hat keinen gültigen Wert.&lt;br&gt;%3&lt;br&gt;Korrigieren Sie den Wert oder schließen Sie den Dialog mit „Abbrechen“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the field &quot;%2&quot; holds no valid value.&lt;br&gt;%3&lt;br&gt;The shading devices need the window&apos;s size: correct the value.</source>
        <translation>%1: Das Feld „%2“ hat keinen gültigen Wert.&lt;br&gt;%3&lt;br&gt;Die Verschattungselemente brauchen die Größe des Fensters: Korrigieren Sie den Wert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the field &quot;%2&quot; holds no valid value.&lt;br&gt;%3&lt;br&gt;Correct the value, or untick &quot;%1&quot;.</source>
        <translation>%1: Das Feld „%2“ hat keinen gültigen Wert.&lt;br&gt;%3&lt;br&gt;Korrigieren Sie den Wert oder entfernen Sie den Haken bei „%1“.</translation>
    </message>
</context>
<context>
    <name>StructuralShadingInputWidget</name>
    <message>
        <location filename="../../app/src/StructuralShadingInputWidget.ui" line="+14"/>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Double-click on path to shading file to select a file, or copy and paste file names into the table.</source>
        <translation>Doppelklicken Sie auf den Pfad der Verschattungsdatei, um eine Datei auszuwählen, oder fügen Sie Dateinamen per Kopieren und Einfügen in die Tabelle ein.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No structural shading.</source>
        <translation>Keine bauliche Verschattung.</translation>
    </message>
    <message>
        <location filename="../../app/src/StructuralShadingInputWidget.cpp" line="+68"/>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orientation [deg]</source>
        <translation>Ausrichtung [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclination [deg]</source>
        <translation>Neigung [Grad]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window area [m2]</source>
        <translation>Fensterfläche [m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading object</source>
        <translation>Verschattungsobjekt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shading file path</source>
        <translation>Pfad der Verschattungsdatei</translation>
    </message>
</context>
<context>
    <name>StructuralShadingTableItemDelegate</name>
    <message>
        <location filename="../../app/src/StructuralShadingTableItemDelegate.cpp" line="+57"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+5"/>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
</context>
<context>
    <name>TemperaturePlot</name>
    <message>
        <location filename="../../app/src/TemperaturePlot.cpp" line="+45"/>
        <location line="+127"/>
        <source>Climate Data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <location line="-126"/>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ambient Temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operative Temperature</source>
        <translation>Operative Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room Air Temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambient Relative Humidity</source>
        <translation>Relative Außenluftfeuchte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room Air Humidity</source>
        <translation>Raumluftfeuchte</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Missing temperature climate data.</source>
        <translation>In den Klimadaten fehlen die Temperaturen.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Outdoor and Room Climate</source>
        <translation>Außen- und Raumklima</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsAnnualPlot</name>
    <message>
        <location filename="../../app/src/ThermalLoadsAnnualPlot.cpp" line="+63"/>
        <source>Annual Energy Balance</source>
        <translation>Jahresenergiebilanz</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+65"/>
        <source>Energy gains/losses [kWh]</source>
        <translation>Energiegewinne/-verluste [kWh]</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Wärmegewinne (Personen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (equipment)</source>
        <translation>Innere Wärmegewinne (Geräte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enthalpy (moisture loads)</source>
        <translation>Enthalpie (Feuchtelasten)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enthalpy (dehumidication)</source>
        <translation>Enthalpie (Entfeuchtung)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy gains/losses [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Energiegewinne/-verluste [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsHourlyPlot</name>
    <message>
        <location filename="../../app/src/ThermalLoadsHourlyPlot.cpp" line="+51"/>
        <source>Thermal Loads &lt;small&gt;(hourly samples, gains are positive, losses are negative)&lt;/small&gt;</source>
        <translation>Thermische Lasten &lt;small&gt;(Stundenwerte, Gewinne positiv, Verluste negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Heat flow [W]</source>
        <translation>Wärmestrom [W]</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+39"/>
        <source>[W]</source>
        <translation>[W]</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total heat flux - outer wall surface</source>
        <translation>Gesamtwärmestrom - außenseitige Wandoberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Wärmegewinne (Personen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (equipment)</source>
        <translation>Innere Wärmegewinne (Geräte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy used to cool supply air</source>
        <translation>Energie zur Kühlung der Zuluft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy used for dehumidification in cooling</source>
        <translation>Energie zur Entfeuchtung bei der Kühlung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Heat flow [W/m2]</source>
        <translation>Flächenbezogener Wärmestrom [W/m2]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[W/m2]</source>
        <translation>[W/m2]</translation>
    </message>
</context>
<context>
    <name>ThermalLoadsMonthlyPlot</name>
    <message>
        <location filename="../../app/src/ThermalLoadsMonthlyPlot.cpp" line="+79"/>
        <source>Monthly Energy Balance &lt;small&gt;(gains are positive, losses are negative)&lt;/small&gt;</source>
        <translation>Monatliche Energiebilanz &lt;small&gt;(Gewinne positiv, Verluste negativ)&lt;/small&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+96"/>
        <source>Energy gains/losses [kWh]</source>
        <translation>Energiegewinne/-verluste [kWh]</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Total heat flux - room-side wall surface</source>
        <translation>Gesamtwärmestrom - raumseitige Wandoberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total heat flux - outer wall surface</source>
        <translation>Gesamtwärmestrom - außenseitige Wandoberfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heat conduction flux through windows</source>
        <translation>Wärmeleitung durch Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solar gains through windows</source>
        <translation>Solare Gewinne durch Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical ventilation</source>
        <translation>Mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natural ventilation</source>
        <translation>Natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (occupancy)</source>
        <translation>Innere Wärmegewinne (Personen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal gains (equipment)</source>
        <translation>Innere Wärmegewinne (Geräte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy used to cool supply air</source>
        <translation>Energie zur Kühlung der Zuluft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy used for dehumidification in cooling</source>
        <translation>Energie zur Entfeuchtung bei der Kühlung</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Energy gains/losses [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</source>
        <translation>Energiegewinne/-verluste [kWh/m&lt;sup&gt;2&lt;/sup&gt;]</translation>
    </message>
</context>
<context>
    <name>TimePlotPicker</name>
    <message>
        <location filename="../../app/src/TimePlotPicker.cpp" line="+26"/>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <comment>Date/time format.</comment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>UnreadUserItems</name>
    <message>
        <location filename="../../app/src/UnreadUserItems.cpp" line="-79"/>
        <source>the id 0 is no valid id.</source>
        <translation>die Id 0 ist keine gültige Id.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the id lies above %1, the highest id the program gives.</source>
        <translation>die Id liegt über %1, der höchsten Id, die das Programm vergibt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the id is that of a built-in item.</source>
        <translation>die Id gehört einem mitgelieferten Eintrag.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an item further up in the file has the same id.</source>
        <translation>ein Eintrag weiter oben in der Datei hat dieselbe Id.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the %1 is negative.</source>
        <translation>die %1 ist negativ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the item cannot be read: %1</source>
        <translation>der Eintrag lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a layer of it is of the material [Id %1], which was not read.</source>
        <translation>eine seiner Schichten ist aus dem Material [Id %1], das nicht gelesen wurde.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file cannot be opened (%1): none of its items is read.</source>
        <translation>Die Datei lässt sich nicht öffnen (%1): Keiner ihrer Einträge wird gelesen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From line %1 on the file cannot be read (%2): the items that follow are not read.</source>
        <translation>Ab Zeile %1 lässt sich die Datei nicht lesen (%2): Die folgenden Einträge werden nicht gelesen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Line %1: %2: %3</source>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>In the file &apos;%1&apos;:</source>
        <translation>In der Datei &apos;%1&apos;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file as it is now is kept in the backup copy &apos;%1&apos;.</source>
        <translation>Die Datei, wie sie jetzt ist, bleibt in der Sicherungskopie &apos;%1&apos; erhalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No backup copy of it could be made now, as another program window is writing the user database: the program does not change the file until one can be made.</source>
        <translation>Es konnte jetzt keine Sicherungskopie angelegt werden, da ein anderes Programmfenster gerade die Benutzerdatenbank schreibt: Das Programm ändert die Datei nicht, bis eine angelegt werden kann.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No backup copy of it could be made (%1): the program does not change the file until one can be made.</source>
        <translation>Es konnte keine Sicherungskopie von ihr angelegt werden (%1): Das Programm ändert die Datei nicht, bis eine angelegt werden kann.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>These items of the user database were not read:</source>
        <translation>Diese Einträge der Benutzerdatenbank wurden nicht gelesen:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The program works without them. The next change of the user database writes the file without them; the backup copy keeps them.</source>
        <translation>Das Programm arbeitet ohne sie. Die nächste Änderung der Benutzerdatenbank schreibt die Datei ohne sie; die Sicherungskopie bewahrt sie auf.</translation>
    </message>
</context>
<context>
    <name>UserDatabaseWatcher</name>
    <message>
        <location filename="../../app/src/UserDatabaseWatcher.cpp" line="+100"/>
        <location line="+5"/>
        <source>User database</source>
        <translation>Benutzerdatenbank</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>The user database could not be read again from &apos;%1&apos;:
%2</source>
        <translation>Die Benutzerdatenbank konnte nicht erneut aus &apos;%1&apos; gelesen werden:
%2</translation>
    </message>
</context>
<context>
    <name>UserLoads</name>
    <message>
        <location filename="../../model/src/MV_UserLoads.cpp" line="+10"/>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>WindowDBModel</name>
    <message>
        <location filename="../../app/src/WindowDBModel.cpp" line="+13"/>
        <source>Typical values</source>
        <translation>Typische Werte</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uw [W/m²K]</source>
        <translation>Uw [W/m²K]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>g [-]</source>
        <translation>g [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>f [-]</source>
        <translation>f [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
</context>
<context>
    <name>WindowDBWidget</name>
    <message>
        <location filename="../../app/src/WindowDBWidget.cpp" line="+24"/>
        <source>Another program window deleted the window type &apos;%1&apos; [Id %2] that was shown here.</source>
        <translation>Ein anderes Programmfenster hat den hier gezeigten Fenstertyp &apos;%1&apos; [Id %2] gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program window kept the window type &apos;%1&apos; [Id %2] that was deleted here (it was still editing or using it): it is back in the user database.</source>
        <translation>Ein anderes Programmfenster hat den hier gelöschten Fenstertyp &apos;%1&apos; [Id %2] behalten (es bearbeitete oder verwendete ihn noch): Er ist wieder in der Benutzerdatenbank.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adds a new window type.</source>
        <translation>Fügt einen neuen Fenstertyp hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected window type.</source>
        <translation>Entfernt den ausgewählten Fenstertyp.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>WindowEditWidget</name>
    <message>
        <location filename="../../app/src/WindowEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Window U-Factor [W/m2K]:</source>
        <translation>U-Wert des Fensters [W/m2K]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solar Heat Gain Coefficient (glass-only) [0..1]:</source>
        <translation>Gesamtenergiedurchlassgrad (nur Verglasung) [0..1]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Glass fraction [0..1; 1 - all glass, no frame]:</source>
        <translation>Glasanteil [0..1; 1 - nur Glas, kein Rahmen]:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Angle-dependent solar heat gain coefficient:</source>
        <translation>Winkelabhängiger Gesamtenergiedurchlassgrad:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Data Points:</source>
        <translation>Stützstellen:</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Define angle-dependent solar heat gain coefficient (SHGC) as relative value in table (0..1). The plot shows that absolute value (relative value multiplied with maximum SHGC).</source>
        <translation>Geben Sie den winkelabhängigen Gesamtenergiedurchlassgrad (g-Wert) in der Tabelle als relativen Wert an (0..1). Das Diagramm zeigt den absoluten Wert (relativer Wert mal maximaler g-Wert).</translation>
    </message>
    <message>
        <location filename="../../app/src/WindowEditorCore.cpp" line="+39"/>
        <source>Incident Angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHGC [-]</source>
        <translation>g-Wert [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[-]</source>
        <translation>[-]</translation>
    </message>
</context>
<context>
    <name>WindowEditWidget_2</name>
    <message>
        <location filename="../../app/src/WindowEditWidget_2.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Window U-Factor [W/m2K]:</source>
        <translation>U-Wert des Fensters [W/m2K]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solar Heat Gain Coefficient (glass-only) [0..1]:</source>
        <translation>Gesamtenergiedurchlassgrad (nur Verglasung) [0..1]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Glass fraction [0..1; 1 - all glass, no frame]:</source>
        <translation>Glasanteil [0..1; 1 - nur Glas, kein Rahmen]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Glazing type</source>
        <translation>Verglasungsart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Angle-dependent solar heat gain coefficient:</source>
        <translation>Winkelabhängiger Gesamtenergiedurchlassgrad:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Data Points:</source>
        <translation>Stützstellen:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Define angle-dependent solar heat gain coefficient (SHGC) as relative value in table (0..1). The plot shows that absolute value (relative value multiplied with maximum SHGC).</source>
        <translation>Geben Sie den winkelabhängigen Gesamtenergiedurchlassgrad (g-Wert) in der Tabelle als relativen Wert an (0..1). Das Diagramm zeigt den absoluten Wert (relativer Wert mal maximaler g-Wert).</translation>
    </message>
    <message>
        <location filename="../../app/src/WindowEditorCore.cpp" line="+1"/>
        <source>Incident Angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHGC [-]</source>
        <translation>g-Wert [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[-]</source>
        <translation>[-]</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>U-value must be a positive number below 10000000 W/m2K.</source>
        <translation>Der U-Wert muss eine positive Zahl unter 10000000 W/m2K sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmissibility must be a percentage, a value between 0 and 1.</source>
        <translation>Der Durchlassgrad muss ein Anteilswert zwischen 0 und 1 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame factor must be a percentage, a value between 0 and 1.</source>
        <translation>Der Glasanteil muss ein Anteilswert zwischen 0 und 1 sein.</translation>
    </message>
</context>
<context>
    <name>WindowEditorCore</name>
    <message>
        <location line="+205"/>
        <source>Data Points</source>
        <translation>Stützstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The curve cannot take more than %1 points here: a further point would have the angle of its neighbour. Spread the angles in the table to add more points.</source>
        <translation>Die Kurve kann hier nicht mehr als %1 Punkte aufnehmen: ein weiterer Punkt hätte den Winkel seines Nachbarn. Verteilen Sie die Winkel in der Tabelle, um weitere Punkte hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>WindowSelectionWidget</name>
    <message>
        <location filename="../../app/src/WindowSelectionWidget.ui" line="+14"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Glazing type</source>
        <translation>Verglasungsart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <location filename="../../app/src/WindowSelectionWidget.cpp" line="+30"/>
        <source>No Window</source>
        <translation>Kein Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>WindowType</name>
    <message>
        <location filename="../../model/src/MV_WindowType.cpp" line="+57"/>
        <source>Single glazing</source>
        <translation>Einfachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double glazing</source>
        <translation>Zweifachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triple glazing</source>
        <translation>Dreifachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quadrouple glazing</source>
        <translation>Vierfachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box window</source>
        <translation>Kastenfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Miscellaneous</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Error reading LinearSpline data from WindowType parameter with id=&apos;%1&apos;.</source>
        <translation>Fehler beim Lesen der Tabelle (LinearSpline) des Fenstertyps mit der Id &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error reading LinearSpline data from WindowType parameter with id=&apos;%1&apos;, unknown function &apos;%2&apos;.</source>
        <translation>Fehler beim Lesen der Tabelle (LinearSpline) des Fenstertyps mit der Id &apos;%1&apos;: unbekannte Funktion &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid x-value unit for LinearSpline of RelativeSHGC parameter.</source>
        <translation>Ungültige Einheit der x-Werte der Tabelle RelativeSHGC.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invalid y-value unit for LinearSpline of RelativeSHGC parameter.</source>
        <translation>Ungültige Einheit der y-Werte der Tabelle RelativeSHGC.</translation>
    </message>
</context>
<context>
    <name>XMLHelpers</name>
    <message>
        <location filename="../../model/src/MV_XMLHelpers.cpp" line="+19"/>
        <source>Invalid value for attribute &apos;%1&apos;.</source>
        <translation>Ungültiger Wert für das Attribut &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>[control character U+%1]</source>
        <translation>[Steuerzeichen U+%1]</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>In line %1, column %2 the file holds the control character U+%3, which XML does not allow.</source>
        <translation>In Zeile %1, Spalte %2 steht in der Datei das Steuerzeichen U+%3, das XML nicht zulässt.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>attribute &apos;%1&apos; of element &apos;%2&apos;, line %3</source>
        <translation>Attribut &apos;%1&apos; des Elements &apos;%2&apos;, Zeile %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>element &apos;%1&apos;, line %2</source>
        <translation>Element &apos;%1&apos;, Zeile %2</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>The value %1 %2 in element &apos;%3&apos; of linear spline &apos;%4&apos; is too large: in %5 it lies beyond the largest number.</source>
        <translation>Der Wert %1 %2 im Element &apos;%3&apos; der linearen Kurve &apos;%4&apos; ist zu groß: In %5 liegt er jenseits der größten Zahl.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The values of element &apos;%1&apos; of linear spline &apos;%2&apos; cannot be converted from %3 into %4.</source>
        <translation>Die Werte des Elements &apos;%1&apos; der linearen Kurve &apos;%2&apos; lassen sich nicht von %3 in %4 umrechnen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+16"/>
        <source>Invalid number &apos;%1&apos; in element &apos;%2&apos;.</source>
        <translation>Ungültige Zahl &apos;%1&apos; im Element &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid integer &apos;%1&apos; in element &apos;%2&apos;.</source>
        <translation>Ungültige Ganzzahl &apos;%1&apos; im Element &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Invalid id &apos;%1&apos; in element &apos;%2&apos;.</source>
        <translation>Ungültige ID &apos;%1&apos; im Element &apos;%2&apos;.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Invalid value &apos;%2&apos; for Double element &apos;%1&apos;.</source>
        <translation>Ungültiger Wert &apos;%2&apos; für das Gleitkomma-Element &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid value &apos;%2&apos; for Integer element &apos;%1&apos;.</source>
        <translation>Ungültiger Wert &apos;%2&apos; für das Ganzzahl-Element &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Invalid number &apos;%1&apos; in element &apos;%2&apos; of linear spline &apos;%3&apos;.</source>
        <translation>Ungültige Zahl &apos;%1&apos; im Element &apos;%2&apos; der linearen Kurve &apos;%3&apos;.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The linear spline &apos;%1&apos; has %2 X values but %3 Y values.</source>
        <translation>Die lineare Kurve &apos;%1&apos; hat %2 x-Werte, aber %3 y-Werte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The linear spline &apos;%1&apos; holds no values.</source>
        <translation>Die lineare Kurve &apos;%1&apos; enthält keine Werte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The X values of the linear spline &apos;%1&apos; must increase strictly.</source>
        <translation>Die x-Werte der linearen Kurve &apos;%1&apos; müssen streng monoton steigen.</translation>
    </message>
</context>
<context>
    <name>[main]</name>
    <message>
        <location filename="../../app/src/main.cpp" line="+52"/>
        <source>Error in user interface</source>
        <translation>Fehler in der Benutzeroberfläche</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Error creating log file &apos;%1&apos;.</source>
        <translation>Fehler beim Anlegen der Protokolldatei &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
