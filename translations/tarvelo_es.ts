<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../startup/commandline.cpp" line="+52"/>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s description of -h, --help in the program&apos;s --help.</extracomment>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s description of --help-all in the program&apos;s --help.</extracomment>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>tarvelo::AccuracyWindow</name>
    <message>
        <location filename="../windows/accuracywindow.cpp" line="+38"/>
        <source>Accuracy</source>
        <extracomment>The window&apos;s caption, in a window 104 px wide.</extracomment>
        <translation>Precisión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give values to</source>
        <extracomment>Above the four options 0 to 3; with &quot;decimal places.&quot; below them it reads &quot;Give values to [2] decimal places.&quot;. One line of 96 px (shrinks to 7.5 points).</extracomment>
        <translation>Redondear a</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>decimal places.</source>
        <extracomment>Below the four options 0 to 3: see &quot;Give values to&quot;. One line of 96 px (shrinks to 7.5 points).</extracomment>
        <translation>decimales.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n decimal places</source>
        <extracomment>What a screen reader says of the option of this many decimal places (0 to 3).</extracomment>
        <translation>
            <numerusform>%n decimal</numerusform>
            <numerusform>%n decimales</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../windows/accuracywindow.h" line="+19"/>
        <source>You have entered an invalid value for the accuracy</source>
        <extracomment>The message of OK when no number of decimal places is chosen.</extracomment>
        <translation>Ha introducido un valor no válido para la precisión</translation>
    </message>
</context>
<context>
    <name>tarvelo::CommandLine</name>
    <message>
        <location filename="../startup/commandline.cpp" line="+11"/>
        <source>Finds the gradient and the equation Y = m X + c of the straight line through two points and draws the line.</source>
        <extracomment>The first line of --help. The equation stays as it is.</extracomment>
        <translation>Halla la pendiente y la ecuación Y = m X + c de la recta que pasa por dos puntos y traza la recta.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>tarvelo::DisplayOpening</name>
    <message>
        <location filename="../toolkit/displayopening.cpp" line="+81"/>
        <source>cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, before any window. DISPLAY and WAYLAND_DISPLAY are the names of environment variables and stay as they are.</extracomment>
        <translation>no se puede abrir una pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>QT_SCALE_FACTOR=%1 is not a scale from %2 to %3; the windows open at scale 1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, before any window: the user&apos;s QT_SCALE_FACTOR (an environment variable, %1 its value) is set aside. %2 and %3 are the smallest and the largest scale (0.5 and 8).</extracomment>
        <translation>QT_SCALE_FACTOR=%1 no es una escala entre %2 y %3; las ventanas se abren a escala 1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot open the Wayland display %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the display cannot be opened. %1 is the Wayland display&apos;s name in double quotes (&quot;wayland-0&quot;).</extracomment>
        <translation>no se puede abrir la pantalla Wayland %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot open display %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the display cannot be opened. %1 is the X display&apos;s name in double quotes (&quot;:0&quot;).</extracomment>
        <translation>no se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open display: DISPLAY is not set</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;. DISPLAY is an environment variable&apos;s name.</extracomment>
        <translation>no se puede abrir la pantalla: DISPLAY no está definida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot open the window system %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the window system chosen cannot be opened. %1 is its name in double quotes (&quot;xcb&quot;, &quot;offscreen&quot;).</extracomment>
        <translation>no se puede abrir el sistema de ventanas %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::EquationWindow</name>
    <message>
        <location filename="../windows/equationwindow.cpp" line="+29"/>
        <source>Equation</source>
        <extracomment>The equation window&apos;s caption, in a window 162 px wide.</extracomment>
        <translation variants="yes">
            <lengthvariant>Ecuación de la recta</lengthvariant>
            <lengthvariant>Ecuación</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::GradientWindow</name>
    <message>
        <location filename="../windows/gradientwindow.cpp" line="+50"/>
        <source>Gradient</source>
        <extracomment>The gradient window&apos;s caption, in a window 164 px wide.</extracomment>
        <translation>Pendiente</translation>
    </message>
</context>
<context>
    <name>tarvelo::KeyInWindow</name>
    <message>
        <location filename="../windows/keyinwindow.cpp" line="+43"/>
        <source>Manualy enter values</source>
        <extracomment>The key-in window&apos;s caption (&quot;Manually enter values&quot;), in a window 339 px wide.</extracomment>
        <translation>Introducir valores manualmente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Set X1,Y1</source>
        <extracomment>Places point 1 at the X1 and Y1 typed beside it. A button of 89 x 25 px, one line; X1 and Y1 stay as they are.</extracomment>
        <translation>Colocar X1,Y1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set X2,Y2</source>
        <extracomment>Places point 2 at the X2 and Y2 typed beside it. A button of 89 x 25 px, one line.</extracomment>
        <translation>Colocar X2,Y2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>Closes the key-in window. A button of 89 x 25 px.</extracomment>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>tarvelo::KeyedMenu</name>
    <message>
        <location filename="../toolkit/keyedmenu.cpp" line="+73"/>
        <source>%1 menu</source>
        <extracomment>What a screen reader says after the first entry of a menu: the menu&apos;s name, such as &quot;Picture&quot;.</extracomment>
        <translation>menú %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::LineResults</name>
    <message>
        <location filename="../model/lineresults.h" line="+19"/>
        <source>The Gradient is %1</source>
        <extracomment>The gradient window&apos;s one label (on two lines where it must), 12 points in a room of 153 px: the gradient of the line through the two points, a number such as -327.68.</extracomment>
        <translation variants="yes">
            <lengthvariant>La pendiente es %1</lengthvariant>
            <lengthvariant>Pendiente: %1</lengthvariant>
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
        <translation>X %1, Y %2, fuera de la gráfica</translation>
    </message>
    <message>
        <location filename="../model/linesound.h" line="+35"/>
        <source>Place two points to hear a line</source>
        <extracomment>Said when Alt+H is pressed before two points are on the plot.</extracomment>
        <translation>Coloque dos puntos para oír una recta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place two points to trace a line</source>
        <extracomment>Said when Alt+T is pressed before two points are on the plot.</extracomment>
        <translation>Coloque dos puntos para recorrer una recta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line does not cross the plot</source>
        <extracomment>Said when the line through the two points lies wholly above or below the plotting area.</extracomment>
        <translation>La recta no atraviesa la gráfica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace on</source>
        <extracomment>Said when the trace along the line starts (Alt+T), before the first point&apos;s coordinates.</extracomment>
        <translation>Recorrido activado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace off</source>
        <extracomment>Said when the trace along the line ends.</extracomment>
        <translation>Recorrido desactivado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound output</source>
        <extracomment>Said when the line&apos;s sound could not be played: no sound server, or one that does not answer.</extracomment>
        <translation>Sin salida de sonido</translation>
    </message>
</context>
<context>
    <name>tarvelo::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+136"/>
        <source>Plot</source>
        <extracomment>The plotting area&apos;s name for a screen reader.</extracomment>
        <translation>Gráfica</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Show Grid</source>
        <extracomment>A check box, 12 points, in a room of 133 px with its box.</extracomment>
        <translation variants="yes">
            <lengthvariant>Mostrar cuadrícula</lengthvariant>
            <lengthvariant>Cuadrícula</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale</source>
        <extracomment>The caption before the scale ratio, 12 points, in a room of 49 px (shrinks to 7.5 points).</extracomment>
        <translation>Escala</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale units: down arrow increases, up arrow decreases</source>
        <extracomment>What a screen reader says of the spin button that changes the scale ratio&apos;s first number.</extracomment>
        <translation>Escala, unidades: la flecha abajo aumenta, la flecha arriba disminuye</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale centimetres: down arrow increases, up arrow decreases</source>
        <extracomment>What a screen reader says of the spin button that changes the scale ratio&apos;s centimetres.</extracomment>
        <translation>Escala, centímetros: la flecha abajo aumenta, la flecha arriba disminuye</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Draw</source>
        <extracomment>The panel&apos;s buttons, 81 x 33 px, their text on up to three lines.</extracomment>
        <translation>Trazar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key in X,Y values</source>
        <extracomment>Opens the window where the two points&apos; coordinates are typed in.</extracomment>
        <translation variants="yes">
            <lengthvariant>Introducir valores X,Y</lengthvariant>
            <lengthvariant>Introducir X,Y</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Clears the points and the line.</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy</source>
        <extracomment>Opens the window where the number of decimal places is chosen.</extracomment>
        <translation>Precisión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Gradient</source>
        <translation variants="yes">
            <lengthvariant>Hallar la pendiente</lengthvariant>
            <lengthvariant>Pendiente</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Equation</source>
        <translation variants="yes">
            <lengthvariant>Hallar la ecuación</lengthvariant>
            <lengthvariant>Ecuación</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Scale %1 : %2</source>
        <extracomment>What a screen reader and the tooltip give of the scale ratio: graph units to centimetres.</extracomment>
        <translation>Escala %1 : %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::Messages</name>
    <message>
        <location filename="../model/linecommands.h" line="+14"/>
        <source>There has been an error, this could well be due to you entering a perfectly verticle or horizontal line, neither of which are supported by this programme at the moment</source>
        <extracomment>The message of a failed Find Gradient, Find Equation or Draw.</extracomment>
        <translation>Se ha producido un error, probablemente porque ha introducido una recta perfectamente vertical u horizontal; por el momento este programa no admite ninguna de las dos</translation>
    </message>
    <message>
        <location filename="../model/pointentry.h" line="+19"/>
        <source>You have entered invalid values for the X and Y coordinates.</source>
        <extracomment>The message of a Set button whose X or Y is not a number. Where numbers are written with a decimal comma, it adds that a number is typed with a full stop, for example 2.5.</extracomment>
        <translation>Ha introducido valores no válidos para las coordenadas X e Y. Escriba los decimales con punto, por ejemplo 2.5.</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureCommands</name>
    <message>
        <location filename="../mainwindow/picturecommands.cpp" line="+43"/>
        <source>Picture</source>
        <extracomment>The picture menu&apos;s name, which a screen reader says with its first entry.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Picture copied</source>
        <translation>Imagen copiada</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tarvelo could not save the picture as %1: the name must end in .png, .svg or .pdf.</source>
        <translation>Tarvelo no pudo guardar la imagen como %1: el nombre debe terminar en .png, .svg o .pdf.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tarvelo could not save the picture as %1: %2.</source>
        <translation>Tarvelo no pudo guardar la imagen como %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarvelo could not print the picture to %1: %2.</source>
        <translation>Tarvelo no pudo imprimir la imagen en %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printed to %1</source>
        <translation>Impreso en %1</translation>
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
        <translation>%1 copia esta imagen,
%2 la guarda, %3 la imprime.
La tecla Menú o %4 las abre en un menú.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 plays the line as sound,
%2 traces it, %3 describes the plot.</source>
        <extracomment>The plotting area&apos;s tooltip goes on in two short lines under the picture&apos;s keys; %1 to %3 are keys such as Alt+H.</extracomment>
        <translation>%1 hace sonar la recta,
%2 la recorre, %3 describe la gráfica.</translation>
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
        <translation>Menú, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens these three commands in a menu over the plotting area.</source>
        <translation>Abre estas tres órdenes en un menú sobre el área de trazado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keys of the main window, whichever control has the focus:</source>
        <translation>Teclas de la ventana principal, sea cual sea el control que tenga el foco:</translation>
    </message>
    <message>
        <location filename="../mainwindow/picturekeys.h" line="+22"/>
        <source>Copy Picture</source>
        <extracomment>An entry of the picture menu, and of the keys --help lists.</extracomment>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>copies the plotting area to the clipboard as an image</source>
        <extracomment>What --help says the key does, after the command&apos;s name.</extracomment>
        <translation>copia el área de trazado al portapapeles como imagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Picture...</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saves the plotting area as a PNG, SVG or PDF file</source>
        <translation>guarda el área de trazado como archivo PNG, SVG o PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print...</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>prints the plotting area at its true size, 10 cm on paper</source>
        <translation>imprime el área de trazado a tamaño real, 10 cm en el papel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hear Line</source>
        <extracomment>The name of a key that lets a user hear the plot, in the keys --help lists.</extracomment>
        <translation>Escuchar la recta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>plays the line as sound (pitch for Y, left to right for X, static below the X axis)</source>
        <extracomment>What --help says the key does, after its name.</extracomment>
        <translation>reproduce la recta como sonido (tono para Y, de izquierda a derecha para X, ruido bajo el eje X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace Line</source>
        <translation>Recorrer la recta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>steps along the line with the arrows, Home and End, each point spoken</source>
        <translation>avanza por la recta con las flechas, Inicio y Fin, y dice cada punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Describe Plot</source>
        <translation>Describir la gráfica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speaks the plot&apos;s description</source>
        <translation>dice la descripción de la gráfica</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureOutput</name>
    <message>
        <location filename="../picture/pictureoutput.cpp" line="+49"/>
        <source>the drawing could not be started</source>
        <translation>no se pudo iniciar el dibujo</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../picture/plotprinter.cpp" line="+36"/>
        <source>the page could not be laid out</source>
        <translation>no se pudo componer la página</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the document could not be started</source>
        <translation>no se pudo crear el documento</translation>
    </message>
    <message>
        <location filename="../picture/plotpage.cpp" line="+135"/>
        <source>the printer could not be started</source>
        <translation>no se pudo iniciar la impresora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the printer did not take the page</source>
        <translation>la impresora no aceptó la página</translation>
    </message>
    <message>
        <location filename="../picture/wholefile.cpp" line="+168"/>
        <source>%1 is not a regular file</source>
        <extracomment>Why a picture was not saved or printed: the name stands for a FIFO, a device, a socket or a folder, which is never written over.</extracomment>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlotCaption</name>
    <message>
        <location filename="../model/plotcaption.cpp" line="+19"/>
        <source>Scale %1 : %2</source>
        <extracomment>The scale ratio in the caption under a printed or saved plot: graph units to centimetres.</extracomment>
        <translation>Escala %1 : %2</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlotDescription</name>
    <message>
        <location filename="../model/plotdescription.cpp" line="+12"/>
        <source>empty</source>
        <extracomment>Said of a coordinate box with no text in it.</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Point %1 at X %2, Y %3</source>
        <extracomment>A point the user placed: its number (1 or 2), then its X and Y as the coordinate boxes show them. X and Y stay as they are.</extracomment>
        <translation>Punto %1 en X %2, Y %3</translation>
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
        <translation>Ningún punto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A line is drawn</source>
        <translation>Hay una recta trazada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The grid is shown</source>
        <translation>La cuadrícula está visible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The grid is hidden</source>
        <translation>La cuadrícula está oculta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plot cleared</source>
        <translation>Gráfica borrada</translation>
    </message>
    <message>
        <location filename="../model/plotdescription.cpp" line="+36"/>
        <source>The equation is %1</source>
        <extracomment>In the plot&apos;s description read aloud: the equation found, as its window shows it.</extracomment>
        <translation>La ecuación es %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::SaveDialog</name>
    <message>
        <location filename="../picture/savedialog.cpp" line="+21"/>
        <source>PNG image, 300 dpi (*.png)</source>
        <extracomment>A kind of file in the save dialog; the part in brackets stays as it is.</extracomment>
        <translation>Imagen PNG, 300 ppp (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG image, 150 dpi (*.png)</source>
        <translation>Imagen PNG, 150 ppp (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG image, 96 dpi (*.png)</source>
        <translation>Imagen PNG, 96 ppp (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing, true size (*.svg)</source>
        <translation>Dibujo SVG, tamaño real (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document, true size (*.pdf)</source>
        <translation>Documento PDF, tamaño real (*.pdf)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Save Picture</source>
        <extracomment>The save dialog&apos;s title.</extracomment>
        <translation>Guardar imagen</translation>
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
        <translation variants="yes">
            <lengthvariant>Correo electrónico: %1</lengthvariant>
            <lengthvariant>Correo: %1</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tarvelo is freeware: you may use it free of charge, for as long as you like, at home, at school or at work.</source>
        <extracomment>A notice of the start-up window, in a room of 169 x 113 px.</extracomment>
        <translation>Tarvelo es software gratuito: puede usarlo sin coste, todo el tiempo que quiera, en casa, en la escuela o en el trabajo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thank you for using Tarvelo. You may give copies to others, changed or not, under the MIT licence.</source>
        <extracomment>A notice of the start-up window, in a room of 161 x 89 px.</extracomment>
        <translation>Gracias por usar Tarvelo. Puede dar copias a otras personas, modificadas o no, bajo la licencia MIT.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start the Application</source>
        <extracomment>The start-up window&apos;s button, 81 x 49 px, on up to three lines.</extracomment>
        <translation>Iniciar el programa</translation>
    </message>
</context>
<context>
    <name>tarvelo::TextBox</name>
    <message>
        <location filename="../toolkit/textbox.h" line="+13"/>
        <source>The text is too long for this box: it may have at most 32767 characters.</source>
        <extracomment>The message when a paste or typing would make a box&apos;s text longer than it can hold.</extracomment>
        <translation>El texto es demasiado largo para este cuadro: puede tener como máximo 32767 caracteres.</translation>
    </message>
</context>
</TS>
