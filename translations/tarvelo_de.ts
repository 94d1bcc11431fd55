<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../startup/commandline.cpp" line="+52"/>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s description of -h, --help in the program&apos;s --help.</extracomment>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s description of --help-all in the program&apos;s --help.</extracomment>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>tarvelo::AccuracyWindow</name>
    <message>
        <location filename="../windows/accuracywindow.cpp" line="+38"/>
        <source>Accuracy</source>
        <extracomment>The window&apos;s caption, in a window 104 px wide.</extracomment>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give values to</source>
        <extracomment>Above the four options 0 to 3; with &quot;decimal places.&quot; below them it reads &quot;Give values to [2] decimal places.&quot;. One line of 96 px (shrinks to 7.5 points).</extracomment>
        <translation>Runden auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>decimal places.</source>
        <extracomment>Below the four options 0 to 3: see &quot;Give values to&quot;. One line of 96 px (shrinks to 7.5 points).</extracomment>
        <translation variants="yes">
            <lengthvariant>Nachkommastellen.</lengthvariant>
            <lengthvariant>Stellen.</lengthvariant>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n decimal places</source>
        <extracomment>What a screen reader says of the option of this many decimal places (0 to 3).</extracomment>
        <translation>
            <numerusform>%n Nachkommastelle</numerusform>
            <numerusform>%n Nachkommastellen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../windows/accuracywindow.h" line="+19"/>
        <source>You have entered an invalid value for the accuracy</source>
        <extracomment>The message of OK when no number of decimal places is chosen.</extracomment>
        <translation>Sie haben einen ungültigen Wert für die Genauigkeit eingegeben</translation>
    </message>
</context>
<context>
    <name>tarvelo::CommandLine</name>
    <message>
        <location filename="../startup/commandline.cpp" line="+11"/>
        <source>Finds the gradient and the equation Y = m X + c of the straight line through two points and draws the line.</source>
        <extracomment>The first line of --help. The equation stays as it is.</extracomment>
        <translation>Bestimmt die Steigung und die Geradengleichung Y = m X + c der Geraden durch zwei Punkte und zeichnet die Gerade.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>tarvelo::DisplayOpening</name>
    <message>
        <location filename="../toolkit/displayopening.cpp" line="+81"/>
        <source>cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, before any window. DISPLAY and WAYLAND_DISPLAY are the names of environment variables and stay as they are.</extracomment>
        <translation>kann keine Anzeige öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>QT_SCALE_FACTOR=%1 is not a scale from %2 to %3; the windows open at scale 1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, before any window: the user&apos;s QT_SCALE_FACTOR (an environment variable, %1 its value) is set aside. %2 and %3 are the smallest and the largest scale (0.5 and 8).</extracomment>
        <translation>QT_SCALE_FACTOR=%1 ist kein Skalierungsfaktor von %2 bis %3; die Fenster öffnen sich mit dem Faktor 1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot open the Wayland display %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the display cannot be opened. %1 is the Wayland display&apos;s name in double quotes (&quot;wayland-0&quot;).</extracomment>
        <translation>kann die Wayland-Anzeige %1 nicht öffnen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot open display %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the display cannot be opened. %1 is the X display&apos;s name in double quotes (&quot;:0&quot;).</extracomment>
        <translation>kann die Anzeige %1 nicht öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open display: DISPLAY is not set</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;. DISPLAY is an environment variable&apos;s name.</extracomment>
        <translation>kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot open the window system %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the window system chosen cannot be opened. %1 is its name in double quotes (&quot;xcb&quot;, &quot;offscreen&quot;).</extracomment>
        <translation>kann das Fenstersystem %1 nicht öffnen</translation>
    </message>
</context>
<context>
    <name>tarvelo::EquationWindow</name>
    <message>
        <location filename="../windows/equationwindow.cpp" line="+29"/>
        <source>Equation</source>
        <extracomment>The equation window&apos;s caption, in a window 162 px wide.</extracomment>
        <translation variants="yes">
            <lengthvariant>Geradengleichung</lengthvariant>
            <lengthvariant>Gleichung</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::GradientWindow</name>
    <message>
        <location filename="../windows/gradientwindow.cpp" line="+50"/>
        <source>Gradient</source>
        <extracomment>The gradient window&apos;s caption, in a window 164 px wide.</extracomment>
        <translation>Steigung</translation>
    </message>
</context>
<context>
    <name>tarvelo::KeyInWindow</name>
    <message>
        <location filename="../windows/keyinwindow.cpp" line="+43"/>
        <source>Manualy enter values</source>
        <extracomment>The key-in window&apos;s caption (&quot;Manually enter values&quot;), in a window 339 px wide.</extracomment>
        <translation>Werte manuell eingeben</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Set X1,Y1</source>
        <extracomment>Places point 1 at the X1 and Y1 typed beside it. A button of 89 x 25 px, one line; X1 and Y1 stay as they are.</extracomment>
        <translation>X1,Y1 setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set X2,Y2</source>
        <extracomment>Places point 2 at the X2 and Y2 typed beside it. A button of 89 x 25 px, one line.</extracomment>
        <translation>X2,Y2 setzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>Closes the key-in window. A button of 89 x 25 px.</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>tarvelo::KeyedMenu</name>
    <message>
        <location filename="../toolkit/keyedmenu.cpp" line="+73"/>
        <source>%1 menu</source>
        <extracomment>What a screen reader says after the first entry of a menu: the menu&apos;s name, such as &quot;Picture&quot;.</extracomment>
        <translation>%1-Menü</translation>
    </message>
</context>
<context>
    <name>tarvelo::LineResults</name>
    <message>
        <location filename="../model/lineresults.h" line="+19"/>
        <source>The Gradient is %1</source>
        <extracomment>The gradient window&apos;s one label (on two lines where it must), 12 points in a room of 153 px: the gradient of the line through the two points, a number such as -327.68.</extracomment>
        <translation variants="yes">
            <lengthvariant>Die Steigung beträgt %1</lengthvariant>
            <lengthvariant>Steigung: %1</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::LineSound</name>
    <message>
        <location filename="../model/linesound.cpp" line="+236"/>
        <source>X %1, Y %2</source>
        <extracomment>A point of the trace along the line: its X and Y rounded to the accuracy. X and Y stay as they are.</extracomment>
        <translation>X %1, Y %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X %1, Y %2, off the plot</source>
        <extracomment>A point of the trace that lies beyond the plotting area&apos;s top or bottom edge.</extracomment>
        <translation>X %1, Y %2, außerhalb des Koordinatensystems</translation>
    </message>
    <message>
        <location filename="../model/linesound.h" line="+35"/>
        <source>Place two points to hear a line</source>
        <extracomment>Said when Alt+H is pressed before two points are on the plot.</extracomment>
        <translation>Setzen Sie zwei Punkte, um eine Gerade zu hören</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place two points to trace a line</source>
        <extracomment>Said when Alt+T is pressed before two points are on the plot.</extracomment>
        <translation>Setzen Sie zwei Punkte, um einer Geraden zu folgen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line does not cross the plot</source>
        <extracomment>Said when the line through the two points lies wholly above or below the plotting area.</extracomment>
        <translation>Die Gerade verläuft außerhalb des Koordinatensystems</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace on</source>
        <extracomment>Said when the trace along the line starts (Alt+T), before the first point&apos;s coordinates.</extracomment>
        <translation>Geradenverfolgung ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace off</source>
        <extracomment>Said when the trace along the line ends.</extracomment>
        <translation>Geradenverfolgung aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound output</source>
        <extracomment>Said when the line&apos;s sound could not be played: no sound server, or one that does not answer.</extracomment>
        <translation>Keine Tonausgabe</translation>
    </message>
</context>
<context>
    <name>tarvelo::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+136"/>
        <source>Plot</source>
        <extracomment>The plotting area&apos;s name for a screen reader.</extracomment>
        <translation>Koordinatensystem</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Show Grid</source>
        <extracomment>A check box, 12 points, in a room of 133 px with its box.</extracomment>
        <translation variants="yes">
            <lengthvariant>Gitter anzeigen</lengthvariant>
            <lengthvariant>Gitter</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale</source>
        <extracomment>The caption before the scale ratio, 12 points, in a room of 49 px (shrinks to 7.5 points).</extracomment>
        <translation>Maßstab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale units: down arrow increases, up arrow decreases</source>
        <extracomment>What a screen reader says of the spin button that changes the scale ratio&apos;s first number.</extracomment>
        <translation>Maßstab, Einheiten: Pfeil nach unten vergrößert, Pfeil nach oben verkleinert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale centimetres: down arrow increases, up arrow decreases</source>
        <extracomment>What a screen reader says of the spin button that changes the scale ratio&apos;s centimetres.</extracomment>
        <translation>Maßstab, Zentimeter: Pfeil nach unten vergrößert, Pfeil nach oben verkleinert</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Draw</source>
        <extracomment>The panel&apos;s buttons, 81 x 33 px, their text on up to three lines.</extracomment>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key in X,Y values</source>
        <extracomment>Opens the window where the two points&apos; coordinates are typed in.</extracomment>
        <translation variants="yes">
            <lengthvariant>Werte X,Y eingeben</lengthvariant>
            <lengthvariant>X,Y eingeben</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Clears the points and the line.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy</source>
        <extracomment>Opens the window where the number of decimal places is chosen.</extracomment>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Gradient</source>
        <translation variants="yes">
            <lengthvariant>Steigung bestimmen</lengthvariant>
            <lengthvariant>Steigung</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Equation</source>
        <translation variants="yes">
            <lengthvariant>Gleichung bestimmen</lengthvariant>
            <lengthvariant>Gleichung</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Scale %1 : %2</source>
        <extracomment>What a screen reader and the tooltip give of the scale ratio: graph units to centimetres.</extracomment>
        <translation>Maßstab %1 : %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::Messages</name>
    <message>
        <location filename="../model/linecommands.h" line="+14"/>
        <source>There has been an error, this could well be due to you entering a perfectly verticle or horizontal line, neither of which are supported by this programme at the moment</source>
        <extracomment>The message of a failed Find Gradient, Find Equation or Draw.</extracomment>
        <translation>Es ist ein Fehler aufgetreten. Wahrscheinlich haben Sie eine genau senkrechte oder waagerechte Gerade eingegeben; beide unterstützt dieses Programm zurzeit nicht</translation>
    </message>
    <message>
        <location filename="../model/pointentry.h" line="+19"/>
        <source>You have entered invalid values for the X and Y coordinates.</source>
        <extracomment>The message of a Set button whose X or Y is not a number. Where numbers are written with a decimal comma, it adds that a number is typed with a full stop, for example 2.5.</extracomment>
        <translation>Sie haben ungültige Werte für die X- und Y-Koordinaten eingegeben. Geben Sie Dezimalzahlen mit Punkt ein, zum Beispiel 2.5.</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureCommands</name>
    <message>
        <location filename="../mainwindow/picturecommands.cpp" line="+43"/>
        <source>Picture</source>
        <extracomment>The picture menu&apos;s name, which a screen reader says with its first entry.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Picture copied</source>
        <translation>Bild kopiert</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tarvelo could not save the picture as %1: the name must end in .png, .svg or .pdf.</source>
        <translation>Tarvelo konnte das Bild nicht als %1 speichern: Der Name muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tarvelo could not save the picture as %1: %2.</source>
        <translation>Tarvelo konnte das Bild nicht als %1 speichern: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarvelo could not print the picture to %1: %2.</source>
        <translation>Tarvelo konnte das Bild nicht auf %1 drucken: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printed to %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureKeys</name>
    <message>
        <location filename="../mainwindow/picturekeys.cpp" line="+25"/>
        <source>%1 copies this picture,
%2 saves it, %3 prints it.
The Menu key or %4 opens them in a menu.</source>
        <extracomment>The plotting area&apos;s tooltip, in three short lines; %1 to %4 are keys such as Ctrl+S.</extracomment>
        <translation>%1 kopiert dieses Bild,
%2 speichert es, %3 druckt es.
Die Menütaste oder %4 öffnet sie im Menü.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 plays the line as sound,
%2 traces it, %3 describes the plot.</source>
        <extracomment>The plotting area&apos;s tooltip goes on in two short lines under the picture&apos;s keys; %1 to %3 are keys such as Alt+H.</extracomment>
        <translation>%1 lässt die Gerade hören, %2 verfolgt sie,
%3 beschreibt das Koordinatensystem.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+10"/>
        <source>%1: %2.</source>
        <extracomment>A line of --help: a command&apos;s name, then what its key does.</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Menu, %1</source>
        <extracomment>The name of the Menu key in --help, before the other key that opens the menu.</extracomment>
        <translation>Menü, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens these three commands in a menu over the plotting area.</source>
        <translation>Öffnet diese drei Befehle in einem Menü über der Zeichenfläche.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keys of the main window, whichever control has the focus:</source>
        <translation>Tasten des Hauptfensters, gleich welches Steuerelement den Fokus hat:</translation>
    </message>
    <message>
        <location filename="../mainwindow/picturekeys.h" line="+22"/>
        <source>Copy Picture</source>
        <extracomment>An entry of the picture menu, and of the keys --help lists.</extracomment>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>copies the plotting area to the clipboard as an image</source>
        <extracomment>What --help says the key does, after the command&apos;s name.</extracomment>
        <translation>kopiert die Zeichenfläche als Bild in die Zwischenablage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Picture...</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saves the plotting area as a PNG, SVG or PDF file</source>
        <translation>speichert die Zeichenfläche als PNG-, SVG- oder PDF-Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>prints the plotting area at its true size, 10 cm on paper</source>
        <translation>druckt die Zeichenfläche in Originalgröße, 10 cm auf dem Papier</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hear Line</source>
        <extracomment>The name of a key that lets a user hear the plot, in the keys --help lists.</extracomment>
        <translation>Gerade anhören</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>plays the line as sound (pitch for Y, left to right for X, static below the X axis)</source>
        <extracomment>What --help says the key does, after its name.</extracomment>
        <translation>spielt die Gerade als Klang ab (Tonhöhe für Y, von links nach rechts für X, Rauschen unterhalb der X-Achse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace Line</source>
        <translation>Gerade verfolgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>steps along the line with the arrows, Home and End, each point spoken</source>
        <translation>geht mit den Pfeiltasten, Pos1 und Ende an der Geraden entlang und spricht jeden Punkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Describe Plot</source>
        <translation>Koordinatensystem beschreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speaks the plot&apos;s description</source>
        <translation>spricht die Beschreibung des Koordinatensystems</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureOutput</name>
    <message>
        <location filename="../picture/pictureoutput.cpp" line="+49"/>
        <source>the drawing could not be started</source>
        <translation>Die Zeichnung konnte nicht begonnen werden</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../picture/plotprinter.cpp" line="+36"/>
        <source>the page could not be laid out</source>
        <translation>Die Seite konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the document could not be started</source>
        <translation>Das Dokument konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location filename="../picture/plotpage.cpp" line="+135"/>
        <source>the printer could not be started</source>
        <translation>Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the printer did not take the page</source>
        <translation>Der Drucker hat die Seite nicht angenommen</translation>
    </message>
    <message>
        <location filename="../picture/wholefile.cpp" line="+168"/>
        <source>%1 is not a regular file</source>
        <extracomment>Why a picture was not saved or printed: the name stands for a FIFO, a device, a socket or a folder, which is never written over.</extracomment>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlotCaption</name>
    <message>
        <location filename="../model/plotcaption.cpp" line="+19"/>
        <source>Scale %1 : %2</source>
        <extracomment>The scale ratio in the caption under a printed or saved plot: graph units to centimetres.</extracomment>
        <translation>Maßstab %1 : %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlotDescription</name>
    <message>
        <location filename="../model/plotdescription.cpp" line="+12"/>
        <source>empty</source>
        <extracomment>Said of a coordinate box with no text in it.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Point %1 at X %2, Y %3</source>
        <extracomment>A point the user placed: its number (1 or 2), then its X and Y as the coordinate boxes show them. X and Y stay as they are.</extracomment>
        <translation>Punkt %1 bei X %2, Y %3</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1.</source>
        <extracomment>One sentence of the plot&apos;s description, ended as a sentence ends.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2</source>
        <extracomment>Two sentences of the plot&apos;s description, one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../model/plotdescription.h" line="+16"/>
        <source>No points</source>
        <translation>Keine Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A line is drawn</source>
        <translation>Eine Gerade ist gezeichnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The grid is shown</source>
        <translation>Das Gitter wird angezeigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The grid is hidden</source>
        <translation>Das Gitter ist ausgeblendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plot cleared</source>
        <translation>Koordinatensystem geleert</translation>
    </message>
    <message>
        <location filename="../model/plotdescription.cpp" line="+36"/>
        <source>The equation is %1</source>
        <extracomment>In the plot&apos;s description read aloud: the equation found, as its window shows it.</extracomment>
        <translation>Die Gleichung lautet %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::SaveDialog</name>
    <message>
        <location filename="../picture/savedialog.cpp" line="+21"/>
        <source>PNG image, 300 dpi (*.png)</source>
        <extracomment>A kind of file in the save dialog; the part in brackets stays as it is.</extracomment>
        <translation>PNG-Bild, 300 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG image, 150 dpi (*.png)</source>
        <translation>PNG-Bild, 150 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG image, 96 dpi (*.png)</source>
        <translation>PNG-Bild, 96 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing, true size (*.svg)</source>
        <translation>SVG-Zeichnung, Originalgröße (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document, true size (*.pdf)</source>
        <translation>PDF-Dokument, Originalgröße (*.pdf)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Save Picture</source>
        <extracomment>The save dialog&apos;s title.</extracomment>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>tarvelo::SpokenLine</name>
    <message>
        <location filename="../toolkit/announcer.cpp" line="+163"/>
        <source>%1. %2</source>
        <extracomment>What a screen reader says for two messages at once, %1 the first (itself perhaps already joined) and %2 the next, each a sentence without its full stop: the language&apos;s own way of ending one sentence and beginning the next (Chinese &quot;%1。%2&quot;, no space).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::StartupWindow</name>
    <message>
        <location filename="../startup/startupwindow.cpp" line="+40"/>
        <source>e-mail : %1</source>
        <extracomment>The contact line of the start-up window, 11.25 points bold, in a room of 249 px; %1 is the e-mail address.</extracomment>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tarvelo is freeware: you may use it free of charge, for as long as you like, at home, at school or at work.</source>
        <extracomment>A notice of the start-up window, in a room of 169 x 113 px.</extracomment>
        <translation>Tarvelo ist Freeware: Sie dürfen es kostenlos nutzen, so lange Sie möchten, zu Hause, in der Schule oder bei der Arbeit.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thank you for using Tarvelo. You may give copies to others, changed or not, under the MIT licence.</source>
        <extracomment>A notice of the start-up window, in a room of 161 x 89 px.</extracomment>
        <translation>Danke, dass Sie Tarvelo verwenden. Sie dürfen es unter der MIT-Lizenz an andere weitergeben, verändert oder unverändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start the Application</source>
        <extracomment>The start-up window&apos;s button, 81 x 49 px, on up to three lines.</extracomment>
        <translation>Programm starten</translation>
    </message>
</context>
<context>
    <name>tarvelo::TextBox</name>
    <message>
        <location filename="../toolkit/textbox.h" line="+13"/>
        <source>The text is too long for this box: it may have at most 32767 characters.</source>
        <extracomment>The message when a paste or typing would make a box&apos;s text longer than it can hold.</extracomment>
        <translation>Der Text ist zu lang für dieses Feld: Es darf höchstens 32767 Zeichen enthalten.</translation>
    </message>
</context>
</TS>
