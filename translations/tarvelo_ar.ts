<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>QCommandLineParser</name>
    <message>
        <location filename="../startup/commandline.cpp" line="+52"/>
        <source>Displays help on commandline options.</source>
        <extracomment>Qt&apos;s description of -h, --help in the program&apos;s --help.</extracomment>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Displays help including Qt specific options.</source>
        <extracomment>Qt&apos;s description of --help-all in the program&apos;s --help.</extracomment>
        <translation>يعرض المساعدة مع الخيارات الخاصة بـ Qt.</translation>
    </message>
</context>
<context>
    <name>tarvelo::AccuracyWindow</name>
    <message>
        <location filename="../windows/accuracywindow.cpp" line="+38"/>
        <source>Accuracy</source>
        <extracomment>The window&apos;s caption, in a window 104 px wide.</extracomment>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Give values to</source>
        <extracomment>Above the four options 0 to 3; with &quot;decimal places.&quot; below them it reads &quot;Give values to [2] decimal places.&quot;. One line of 96 px (shrinks to 7.5 points).</extracomment>
        <translation>التقريب إلى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>decimal places.</source>
        <extracomment>Below the four options 0 to 3: see &quot;Give values to&quot;. One line of 96 px (shrinks to 7.5 points).</extracomment>
        <translation>منازل عشرية.</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n decimal places</source>
        <extracomment>What a screen reader says of the option of this many decimal places (0 to 3).</extracomment>
        <translation>
            <numerusform>⁦%n⁩ منزلة عشرية</numerusform>
            <numerusform>⁦%n⁩ منزلة عشرية</numerusform>
            <numerusform>⁦%n⁩ منزلتان عشريتان</numerusform>
            <numerusform>⁦%n⁩ منازل عشرية</numerusform>
            <numerusform>⁦%n⁩ منزلة عشرية</numerusform>
            <numerusform>⁦%n⁩ منزلة عشرية</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../windows/accuracywindow.h" line="+19"/>
        <source>You have entered an invalid value for the accuracy</source>
        <extracomment>The message of OK when no number of decimal places is chosen.</extracomment>
        <translation>أدخلت قيمة غير صالحة للدقة</translation>
    </message>
</context>
<context>
    <name>tarvelo::CommandLine</name>
    <message>
        <location filename="../startup/commandline.cpp" line="+11"/>
        <source>Finds the gradient and the equation Y = m X + c of the straight line through two points and draws the line.</source>
        <extracomment>The first line of --help. The equation stays as it is.</extracomment>
        <translation>يجد الميل ومعادلة المستقيم Y = m X + c للمستقيم المار بنقطتين ويرسمه.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «⁦%1⁩».</translation>
    </message>
</context>
<context>
    <name>tarvelo::DisplayOpening</name>
    <message>
        <location filename="../toolkit/displayopening.cpp" line="+81"/>
        <source>cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, before any window. DISPLAY and WAYLAND_DISPLAY are the names of environment variables and stay as they are.</extracomment>
        <translation>تعذّر فتح شاشة عرض: لم يُضبط DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>QT_SCALE_FACTOR=%1 is not a scale from %2 to %3; the windows open at scale 1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, before any window: the user&apos;s QT_SCALE_FACTOR (an environment variable, %1 its value) is set aside. %2 and %3 are the smallest and the largest scale (0.5 and 8).</extracomment>
        <translation>QT_SCALE_FACTOR=⁦%1⁩ ليس مقياسًا بين ⁦%2⁩ و⁦%3⁩؛ تُفتح النوافذ بالمقياس 1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot open the Wayland display %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the display cannot be opened. %1 is the Wayland display&apos;s name in double quotes (&quot;wayland-0&quot;).</extracomment>
        <translation>تعذّر فتح شاشة Wayland ⁦%1⁩</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>cannot open display %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the display cannot be opened. %1 is the X display&apos;s name in double quotes (&quot;:0&quot;).</extracomment>
        <translation>تعذّر فتح شاشة العرض ⁦%1⁩</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open display: DISPLAY is not set</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;. DISPLAY is an environment variable&apos;s name.</extracomment>
        <translation>تعذّر فتح شاشة العرض: لم يُضبط DISPLAY</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>cannot open the window system %1</source>
        <extracomment>On the terminal after &quot;tarvelo: &quot;, when the window system chosen cannot be opened. %1 is its name in double quotes (&quot;xcb&quot;, &quot;offscreen&quot;).</extracomment>
        <translation>تعذّر فتح نظام النوافذ ⁦%1⁩</translation>
    </message>
</context>
<context>
    <name>tarvelo::EquationWindow</name>
    <message>
        <location filename="../windows/equationwindow.cpp" line="+29"/>
        <source>Equation</source>
        <extracomment>The equation window&apos;s caption, in a window 162 px wide.</extracomment>
        <translation variants="yes">
            <lengthvariant>معادلة المستقيم</lengthvariant>
            <lengthvariant>المعادلة</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::GradientWindow</name>
    <message>
        <location filename="../windows/gradientwindow.cpp" line="+50"/>
        <source>Gradient</source>
        <extracomment>The gradient window&apos;s caption, in a window 164 px wide.</extracomment>
        <translation>الميل</translation>
    </message>
</context>
<context>
    <name>tarvelo::KeyInWindow</name>
    <message>
        <location filename="../windows/keyinwindow.cpp" line="+43"/>
        <source>Manualy enter values</source>
        <extracomment>The key-in window&apos;s caption (&quot;Manually enter values&quot;), in a window 339 px wide.</extracomment>
        <translation>إدخال القيم يدويًا</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Set X1,Y1</source>
        <extracomment>Places point 1 at the X1 and Y1 typed beside it. A button of 89 x 25 px, one line; X1 and Y1 stay as they are.</extracomment>
        <translation>تعيين X1,Y1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set X2,Y2</source>
        <extracomment>Places point 2 at the X2 and Y2 typed beside it. A button of 89 x 25 px, one line.</extracomment>
        <translation>تعيين X2,Y2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>Closes the key-in window. A button of 89 x 25 px.</extracomment>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>tarvelo::KeyedMenu</name>
    <message>
        <location filename="../toolkit/keyedmenu.cpp" line="+73"/>
        <source>%1 menu</source>
        <extracomment>What a screen reader says after the first entry of a menu: the menu&apos;s name, such as &quot;Picture&quot;.</extracomment>
        <translation>قائمة %1</translation>
    </message>
</context>
<context>
    <name>tarvelo::LineResults</name>
    <message>
        <location filename="../model/lineresults.h" line="+19"/>
        <source>The Gradient is %1</source>
        <extracomment>The gradient window&apos;s one label (on two lines where it must), 12 points in a room of 153 px: the gradient of the line through the two points, a number such as -327.68.</extracomment>
        <translation variants="yes">
            <lengthvariant>الميل هو ⁦%1⁩</lengthvariant>
            <lengthvariant>الميل: ⁦%1⁩</lengthvariant>
        </translation>
    </message>
</context>
<context>
    <name>tarvelo::LineSound</name>
    <message>
        <location filename="../model/linesound.cpp" line="+236"/>
        <source>X %1, Y %2</source>
        <extracomment>A point of the trace along the line: its X and Y rounded to the accuracy. X and Y stay as they are.</extracomment>
        <translation>X ⁦%1⁩، Y ⁦%2⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>X %1, Y %2, off the plot</source>
        <extracomment>A point of the trace that lies beyond the plotting area&apos;s top or bottom edge.</extracomment>
        <translation>X ⁦%1⁩، Y ⁦%2⁩، خارج الرسم البياني</translation>
    </message>
    <message>
        <location filename="../model/linesound.h" line="+35"/>
        <source>Place two points to hear a line</source>
        <extracomment>Said when Alt+H is pressed before two points are on the plot.</extracomment>
        <translation>ضع نقطتين لسماع مستقيم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Place two points to trace a line</source>
        <extracomment>Said when Alt+T is pressed before two points are on the plot.</extracomment>
        <translation>ضع نقطتين لتتبّع مستقيم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The line does not cross the plot</source>
        <extracomment>Said when the line through the two points lies wholly above or below the plotting area.</extracomment>
        <translation>المستقيم لا يمر بالرسم البياني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace on</source>
        <extracomment>Said when the trace along the line starts (Alt+T), before the first point&apos;s coordinates.</extracomment>
        <translation>التتبّع مُفعّل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace off</source>
        <extracomment>Said when the trace along the line ends.</extracomment>
        <translation>التتبّع متوقف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sound output</source>
        <extracomment>Said when the line&apos;s sound could not be played: no sound server, or one that does not answer.</extracomment>
        <translation>لا يوجد إخراج صوت</translation>
    </message>
</context>
<context>
    <name>tarvelo::MainWindow</name>
    <message>
        <location filename="../mainwindow/mainwindow.cpp" line="+136"/>
        <source>Plot</source>
        <extracomment>The plotting area&apos;s name for a screen reader.</extracomment>
        <translation>الرسم البياني</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Show Grid</source>
        <extracomment>A check box, 12 points, in a room of 133 px with its box.</extracomment>
        <translation variants="yes">
            <lengthvariant>إظهار الشبكة</lengthvariant>
            <lengthvariant>الشبكة</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale</source>
        <extracomment>The caption before the scale ratio, 12 points, in a room of 49 px (shrinks to 7.5 points).</extracomment>
        <translation variants="yes">
            <lengthvariant>مقياس الرسم</lengthvariant>
            <lengthvariant>المقياس</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scale units: down arrow increases, up arrow decreases</source>
        <extracomment>What a screen reader says of the spin button that changes the scale ratio&apos;s first number.</extracomment>
        <translation>وحدات مقياس الرسم: السهم للأسفل يزيد، والسهم للأعلى ينقص</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scale centimetres: down arrow increases, up arrow decreases</source>
        <extracomment>What a screen reader says of the spin button that changes the scale ratio&apos;s centimetres.</extracomment>
        <translation>سنتيمترات مقياس الرسم: السهم للأسفل يزيد، والسهم للأعلى ينقص</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Draw</source>
        <extracomment>The panel&apos;s buttons, 81 x 33 px, their text on up to three lines.</extracomment>
        <translation>رسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key in X,Y values</source>
        <extracomment>Opens the window where the two points&apos; coordinates are typed in.</extracomment>
        <translation>إدخال قيم X,Y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset</source>
        <extracomment>Clears the points and the line.</extracomment>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Accuracy</source>
        <extracomment>Opens the window where the number of decimal places is chosen.</extracomment>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Gradient</source>
        <translation>إيجاد الميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find Equation</source>
        <translation>إيجاد المعادلة</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Scale %1 : %2</source>
        <extracomment>What a screen reader and the tooltip give of the scale ratio: graph units to centimetres.</extracomment>
        <translation>مقياس الرسم ⁦%1 : %2⁩</translation>
    </message>
</context>
<context>
    <name>tarvelo::Messages</name>
    <message>
        <location filename="../model/linecommands.h" line="+14"/>
        <source>There has been an error, this could well be due to you entering a perfectly verticle or horizontal line, neither of which are supported by this programme at the moment</source>
        <extracomment>The message of a failed Find Gradient, Find Equation or Draw.</extracomment>
        <translation>حدث خطأ، وقد يكون السبب أنك أدخلت مستقيمًا رأسيًا أو أفقيًا تمامًا، وهذا البرنامج لا يدعم أيًّا منهما في الوقت الحالي</translation>
    </message>
    <message>
        <location filename="../model/pointentry.h" line="+19"/>
        <source>You have entered invalid values for the X and Y coordinates.</source>
        <extracomment>The message of a Set button whose X or Y is not a number. Where numbers are written with a decimal comma, it adds that a number is typed with a full stop, for example 2.5.</extracomment>
        <translation>أدخلت قيمًا غير صالحة للإحداثيين X وY. اكتب الأعداد بالأرقام 0 إلى 9 والفاصلة العشرية نقطةً، مثل 2.5.</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureCommands</name>
    <message>
        <location filename="../mainwindow/picturecommands.cpp" line="+43"/>
        <source>Picture</source>
        <extracomment>The picture menu&apos;s name, which a screen reader says with its first entry.</extracomment>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Picture copied</source>
        <translation>نُسخت الصورة</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Tarvelo could not save the picture as %1: the name must end in .png, .svg or .pdf.</source>
        <translation>تعذّر على Tarvelo حفظ الصورة باسم ⁦%1⁩: يجب أن ينتهي الاسم بـ .png أو .svg أو .pdf.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tarvelo could not save the picture as %1: %2.</source>
        <translation>تعذّر على Tarvelo حفظ الصورة باسم ⁦%1⁩: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saved %1</source>
        <translation>حُفظ ⁦%1⁩</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tarvelo could not print the picture to %1: %2.</source>
        <translation>تعذّر على Tarvelo طباعة الصورة على ⁦%1⁩: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Printed to %1</source>
        <translation>طُبعت على ⁦%1⁩</translation>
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
        <translation>⁦%1⁩ ينسخ هذه الصورة،
⁦%2⁩ يحفظها، ⁦%3⁩ يطبعها.
مفتاح القائمة أو ⁦%4⁩ يفتحها في قائمة.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 plays the line as sound,
%2 traces it, %3 describes the plot.</source>
        <extracomment>The plotting area&apos;s tooltip goes on in two short lines under the picture&apos;s keys; %1 to %3 are keys such as Alt+H.</extracomment>
        <translation>⁦%1⁩ يشغّل المستقيم صوتًا،
⁦%2⁩ يتتبّعه، ⁦%3⁩ يصف الرسم البياني.</translation>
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
        <translation>القائمة، ⁦%1⁩</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Opens these three commands in a menu over the plotting area.</source>
        <translation>يفتح هذه الأوامر الثلاثة في قائمة فوق منطقة الرسم.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keys of the main window, whichever control has the focus:</source>
        <translation>مفاتيح النافذة الرئيسية، أيًّا كان عنصر التحكم الذي عليه التركيز:</translation>
    </message>
    <message>
        <location filename="../mainwindow/picturekeys.h" line="+22"/>
        <source>Copy Picture</source>
        <extracomment>An entry of the picture menu, and of the keys --help lists.</extracomment>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>copies the plotting area to the clipboard as an image</source>
        <extracomment>What --help says the key does, after the command&apos;s name.</extracomment>
        <translation>ينسخ منطقة الرسم إلى الحافظة كصورة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Picture...</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saves the plotting area as a PNG, SVG or PDF file</source>
        <translation>يحفظ منطقة الرسم في ملف PNG أو SVG أو PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print...</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>prints the plotting area at its true size, 10 cm on paper</source>
        <translation>يطبع منطقة الرسم بحجمها الحقيقي، 10 سم على الورق</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hear Line</source>
        <extracomment>The name of a key that lets a user hear the plot, in the keys --help lists.</extracomment>
        <translation>الاستماع إلى المستقيم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>plays the line as sound (pitch for Y, left to right for X, static below the X axis)</source>
        <extracomment>What --help says the key does, after its name.</extracomment>
        <translation>يشغّل المستقيم صوتًا (درجة الصوت لـ Y، ومن اليسار إلى اليمين لـ X، وتشويش تحت المحور X)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace Line</source>
        <translation>تتبّع المستقيم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>steps along the line with the arrows, Home and End, each point spoken</source>
        <translation>يتنقّل على المستقيم بالأسهم وHome وEnd وينطق كل نقطة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Describe Plot</source>
        <translation>وصف الرسم البياني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>speaks the plot&apos;s description</source>
        <translation>ينطق وصف الرسم البياني</translation>
    </message>
</context>
<context>
    <name>tarvelo::PictureOutput</name>
    <message>
        <location filename="../picture/pictureoutput.cpp" line="+49"/>
        <source>the drawing could not be started</source>
        <translation>تعذّر بدء الرسم</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../picture/plotprinter.cpp" line="+36"/>
        <source>the page could not be laid out</source>
        <translation>تعذّر تنسيق الصفحة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the document could not be started</source>
        <translation>تعذّر إنشاء المستند</translation>
    </message>
    <message>
        <location filename="../picture/plotpage.cpp" line="+135"/>
        <source>the printer could not be started</source>
        <translation>تعذّر تشغيل الطابعة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the printer did not take the page</source>
        <translation>لم تقبل الطابعة الصفحة</translation>
    </message>
    <message>
        <location filename="../picture/wholefile.cpp" line="+168"/>
        <source>%1 is not a regular file</source>
        <extracomment>Why a picture was not saved or printed: the name stands for a FIFO, a device, a socket or a folder, which is never written over.</extracomment>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlotCaption</name>
    <message>
        <location filename="../model/plotcaption.cpp" line="+19"/>
        <source>Scale %1 : %2</source>
        <extracomment>The scale ratio in the caption under a printed or saved plot: graph units to centimetres.</extracomment>
        <translation>مقياس الرسم ⁦%1 : %2⁩</translation>
    </message>
</context>
<context>
    <name>tarvelo::PlotDescription</name>
    <message>
        <location filename="../model/plotdescription.cpp" line="+12"/>
        <source>empty</source>
        <extracomment>Said of a coordinate box with no text in it.</extracomment>
        <translation>فارغ</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Point %1 at X %2, Y %3</source>
        <extracomment>A point the user placed: its number (1 or 2), then its X and Y as the coordinate boxes show them. X and Y stay as they are.</extracomment>
        <translation>النقطة ⁦%1⁩ عند X ⁦%2⁩، Y ⁦%3⁩</translation>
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
        <translation>لا توجد نقاط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A line is drawn</source>
        <translation>رُسم مستقيم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The grid is shown</source>
        <translation>الشبكة ظاهرة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The grid is hidden</source>
        <translation>الشبكة مخفية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plot cleared</source>
        <translation>مُسح الرسم البياني</translation>
    </message>
    <message>
        <location filename="../model/plotdescription.cpp" line="+36"/>
        <source>The equation is %1</source>
        <extracomment>In the plot&apos;s description read aloud: the equation found, as its window shows it.</extracomment>
        <translation>المعادلة ⁦%1⁩</translation>
    </message>
</context>
<context>
    <name>tarvelo::SaveDialog</name>
    <message>
        <location filename="../picture/savedialog.cpp" line="+21"/>
        <source>PNG image, 300 dpi (*.png)</source>
        <extracomment>A kind of file in the save dialog; the part in brackets stays as it is.</extracomment>
        <translation>صورة PNG، 300 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG image, 150 dpi (*.png)</source>
        <translation>صورة PNG، 150 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PNG image, 96 dpi (*.png)</source>
        <translation>صورة PNG، 96 dpi (*.png)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing, true size (*.svg)</source>
        <translation>رسم SVG، بالحجم الحقيقي (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF document, true size (*.pdf)</source>
        <translation>مستند PDF، بالحجم الحقيقي (*.pdf)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Save Picture</source>
        <extracomment>The save dialog&apos;s title.</extracomment>
        <translation>حفظ الصورة</translation>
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
            <lengthvariant>البريد الإلكتروني: ⁦%1⁩</lengthvariant>
            <lengthvariant>البريد: ⁦%1⁩</lengthvariant>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Tarvelo is freeware: you may use it free of charge, for as long as you like, at home, at school or at work.</source>
        <extracomment>A notice of the start-up window, in a room of 169 x 113 px.</extracomment>
        <translation>Tarvelo برنامج مجاني: يمكنك استخدامه دون مقابل، وللمدة التي تشاء، في المنزل أو المدرسة أو العمل.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Thank you for using Tarvelo. You may give copies to others, changed or not, under the MIT licence.</source>
        <extracomment>A notice of the start-up window, in a room of 161 x 89 px.</extracomment>
        <translation>شكرًا لاستخدامك Tarvelo. يمكنك إعطاء نسخ منه للآخرين، معدّلة أو غير معدّلة، بموجب رخصة MIT.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start the Application</source>
        <extracomment>The start-up window&apos;s button, 81 x 49 px, on up to three lines.</extracomment>
        <translation>بدء البرنامج</translation>
    </message>
</context>
<context>
    <name>tarvelo::TextBox</name>
    <message>
        <location filename="../toolkit/textbox.h" line="+13"/>
        <source>The text is too long for this box: it may have at most 32767 characters.</source>
        <extracomment>The message when a paste or typing would make a box&apos;s text longer than it can hold.</extracomment>
        <translation>النص طويل جدًا لهذا الحقل: يمكن أن يحتوي على ⁦32767⁩ حرفًا على الأكثر.</translation>
    </message>
</context>
</TS>
