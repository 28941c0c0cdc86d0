#pragma once
// The main window: the small target that takes dropped text, the settings
// window and the expanded window are this one window at three sizes. It holds
// the state that every part of the program shares for the run.
//
// Its handlers and methods are defined with the part of the program they
// belong to: shell/ (window, settings, log, tabs), query/ (drops, the
// expression runner, the "=" key, the mode menu), reference/ (conversions,
// solvers, physical data) and calculator/ (keypad, saved formulas, ButtonAct);
// answer/ holds the road that a drop and ButtonAct share, above them all.
#include "platform/controls.h"
#include "platform/dragitem.h"

#include <QDomDocument>
#include <QMap>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <memory>

class QAction;

namespace vx {

class MenuBar1;

class Window1 : public QWidget {
public:
    // The open main window; made (and opened) on first use.
    static Window1 &instance();
    // Shows the main window as the 64 x 96 target, made with only the target's
    // controls so that it appears at once; the rest of the window and its
    // opening follow right after the target's first paint, and sooner when
    // anything needs them (input, a drop, instance(), closing).
    static Window1 &showTarget();
    // Whether every control is made and the opening has run.
    bool isComplete() const { return !m_targetOnly; }
    // The open main window, or nullptr when there is none.
    static Window1 *existing();

    // ---- Properties ----
    QString unt;
    QString fmt;
    const QMap<QString, QVariant> *dict = nullptr;
    int wincon = 0;
    const QMap<QString, QVariant> *dict2 = nullptr;
    QString placeit;
    QString placeit2;
    const QMap<QString, QVariant> *dict3 = nullptr;
    const QMap<QString, QVariant> *dict5 = nullptr;
    const QMap<QString, QVariant> *dict4 = nullptr;
    int pcconvert = 0;
    int popcon = 0;
    QStringList choices;
    QStringList changeit;
    QString convertit;
    int iload = 0;
    int formnumber = 0;
    int quad = 0;
    int twodim = 0;
    int tabclk = 0;
    std::unique_ptr<QDomDocument> doc;
    QStringList knum3;

    // ---- Controls, in creation order ----
    PushButton *PushButton1 = nullptr;
    TextArea *EditField1 = nullptr;
    BevelButton *BevelButton1 = nullptr;
    ImageWell *ImageWell1 = nullptr;
    StaticText *StaticText7 = nullptr;
    PushButton *PushButton2 = nullptr;
    Timer *Timer1 = nullptr;
    Separator *Separator3 = nullptr;
    TabPanel *TabPanel1 = nullptr;
    GroupBox *GroupBox2 = nullptr;
    RadioButton *normbutton = nullptr;
    RadioButton *scibutton1 = nullptr;
    GroupBox *GroupBox1 = nullptr;
    RadioButton *RadioButton3 = nullptr;
    RadioButton *RadioButton4 = nullptr;
    GroupBox *GroupBox3 = nullptr;
    RadioButton *RadioButton1 = nullptr;
    RadioButton *RadioButton2 = nullptr;
    GroupBox *GroupBox4 = nullptr;
    RadioButton *RadioButton5 = nullptr;
    RadioButton *RadioButton6 = nullptr;
    StaticText *StaticText5 = nullptr;
    PopupMenu *popconvert = nullptr;
    PopupMenu *PopupMenu2 = nullptr;
    CheckBox *CheckBox1 = nullptr;
    CheckBox *CheckBox2 = nullptr;
    PushButton *PushButton42 = nullptr;
    StaticText *StaticText15 = nullptr;
    TextArea *TextArea1 = nullptr;
    TextArea *TextArea2 = nullptr;
    StaticText *StaticText16 = nullptr;
    StaticText *StaticText17 = nullptr;
    TextArea *TextArea3 = nullptr;
    StaticText *StaticText18 = nullptr;
    TextArea *TextArea4 = nullptr;
    TextArea *TextArea5 = nullptr;
    StaticText *StaticText19 = nullptr;
    StaticText *StaticText20 = nullptr;
    TextArea *TextArea6 = nullptr;
    StaticText *StaticText21 = nullptr;
    TextArea *EditField2 = nullptr;
    PushButton *PushButton3 = nullptr;
    StaticText *StaticText22 = nullptr;
    TextArea *EditField10 = nullptr;
    PushButton *PushButton43 = nullptr;
    TabPanel *TabPanel2 = nullptr;
    GroupBox *GroupBox6 = nullptr;
    PushButton *PushButton40 = nullptr;
    PushButton *PushButton36 = nullptr;
    PushButton *PushButton37 = nullptr;
    PushButton *PushButton31 = nullptr;
    PushButton *PushButton32 = nullptr;
    PushButton *PushButton38 = nullptr;
    PushButton *PushButton39 = nullptr;
    PushButton *PushButton33 = nullptr;
    PushButton *PushButton34 = nullptr;
    PushButton *PushButton35 = nullptr;
    PushButton *PushButton30 = nullptr;
    PushButton *PushButton29 = nullptr;
    PushButton *PushButton28 = nullptr;
    PushButton *PushButton21 = nullptr;
    PushButton *PushButton20 = nullptr;
    PushButton *PushButton19 = nullptr;
    PushButton *PushButton18 = nullptr;
    PushButton *PushButton17 = nullptr;
    PushButton *PushButton16 = nullptr;
    PushButton *PushButton15 = nullptr;
    PushButton *PushButton22 = nullptr;
    PushButton *PushButton10 = nullptr;
    PushButton *PushButton11 = nullptr;
    PushButton *PushButton12 = nullptr;
    PushButton *PushButton13 = nullptr;
    PushButton *PushButton14 = nullptr;
    PushButton *PushButton25 = nullptr;
    PushButton *PushButton27 = nullptr;
    PushButton *PushButton26 = nullptr;
    PushButton *PushButton24 = nullptr;
    PushButton *PushButton9 = nullptr;
    PushButton *PushButton8 = nullptr;
    PushButton *PushButton7 = nullptr;
    PushButton *PushButton6 = nullptr;
    PushButton *PushButton5 = nullptr;
    PushButton *PushButton23 = nullptr;
    TextField *EditField5 = nullptr;
    TextArea *EditField4 = nullptr;
    StaticText *StaticText8 = nullptr;
    StaticText *StaticText1 = nullptr;
    StaticText *StaticText23 = nullptr;
    StaticText *StaticText24 = nullptr;
    PushButton *PushButton4 = nullptr;
    TextField *TextField1 = nullptr;
    Listbox *Listbox1 = nullptr;
    Listbox *Listbox2 = nullptr;
    PushButton *PushButton44 = nullptr;
    StaticText *StaticText25 = nullptr;
    GroupBox *GroupBox7 = nullptr;
    RadioButton *RadioButton7 = nullptr;
    RadioButton *RadioButton8 = nullptr;
    RadioButton *RadioButton9 = nullptr;
    StaticText *StaticText26 = nullptr;
    GroupBox *GroupBox5 = nullptr;
    PushButton *PushButton41 = nullptr;
    TextField *EditField9 = nullptr;
    StaticText *StaticText13 = nullptr;
    TextField *EditC = nullptr;
    StaticText *StaticText12 = nullptr;
    TextField *EditB = nullptr;
    StaticText *StaticText11 = nullptr;
    TextField *EditA = nullptr;
    GroupBox *GroupBox8 = nullptr;
    TextField *A1 = nullptr;
    TextField *B1 = nullptr;
    TextField *C1 = nullptr;
    StaticText *StaticText28 = nullptr;
    StaticText *StaticText29 = nullptr;
    TextField *E2 = nullptr;
    StaticText *StaticText30 = nullptr;
    TextField *D2 = nullptr;
    TextField *F2 = nullptr;
    StaticText *StaticText31 = nullptr;
    TextField *TextField2 = nullptr;
    PushButton *PushButton45 = nullptr;
    Listbox *Listbox3 = nullptr;
    StaticText *StaticText32 = nullptr;
    PushButton *PushButton46 = nullptr;
    StaticText *StaticText33 = nullptr;
    PagePanel *PagePanel1 = nullptr;
    Listbox *Listbox4 = nullptr;
    PopupMenu *PopupMenu1 = nullptr;
    TextField *TextField3 = nullptr;
    PushButton *PushButton47 = nullptr;
    StaticText *StaticText34 = nullptr;
    Listbox *Listbox5 = nullptr;
    StaticText *StaticText35 = nullptr;
    TextArea *TextArea7 = nullptr;
    TextArea *TextArea8 = nullptr;
    StaticText *StaticText36 = nullptr;
    PushButton *PushButton48 = nullptr;
    StaticText *StaticText27 = nullptr;

    // Every control by name, in creation order.
    QWidget *control(const QString &name) const;
    QObject *controlObject(const QString &name) const;
    const QStringList &controlNames() const { return m_names; }
    // Where the controls are laid out (800 x 900); the window shows its top left.
    QWidget *canvas() const { return m_canvas; }

    // ---- Window ----
    int Width() const { return width(); }
    int Height() const { return height(); }
    // Gives the window a size; the user cannot change it.
    void setSize(int w, int h);
    // Lets text dropped on the window reach Event_DropObject.
    void AcceptTextDrop();
    MenuBar1 &MenuBar() const;

    // ---- Control handlers ----
    void PushButton1_Action();
    void BevelButton1_Open();
    void BevelButton1_Action();
    bool ImageWell1_MouseDown(int x, int y);
    void PushButton2_Action();
    void Timer1_Action();
    void TabPanel1_Open();
    void normbutton_Action();
    void scibutton1_Action();
    void RadioButton3_Action();
    void RadioButton4_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void RadioButton5_Action();
    void RadioButton6_Action();
    void popconvert_MouseExit();
    bool popconvert_MouseDown(int x, int y);
    void popconvert_Change();
    void PopupMenu2_Change();
    void PopupMenu2_Open();
    void CheckBox1_Action();
    void CheckBox2_Action();
    void PushButton42_Action();
    void PushButton3_Action();
    void PushButton43_Action();
    void TabPanel2_Change();
    bool TabPanel2_MouseDown(int x, int y);
    void TabPanel2_MouseUp(int x, int y);
    void TabPanel2_Open();
    void PushButton40_Action();
    // The 30 keys that add a text to the calculation field are one behaviour,
    // bound from the table in calculator/keypad.cpp.
    void PushButton38_Action();
    void PushButton39_Action();
    void PushButton33_Action();
    void PushButton34_Action();
    void PushButton35_Action();
    void EditField5_TextChange();
    bool StaticText24_MouseDown(int x, int y);
    void PushButton4_Action();
    bool Listbox1_CellClick(int row, int column, int x, int y);
    bool Listbox2_CellClick(int row, int column, int x, int y);
    void PushButton44_Action();
    void RadioButton7_Action();
    void RadioButton8_Action();
    void RadioButton9_Action();
    void PushButton41_Action();
    void EditC_TextChange();
    void EditB_TextChange();
    void EditA_TextChange();
    bool A1_KeyDown(const QString &key);
    bool B1_KeyDown(const QString &key);
    bool C1_KeyDown(const QString &key);
    bool E2_KeyDown(const QString &key);
    bool D2_KeyDown(const QString &key);
    bool F2_KeyDown(const QString &key);
    void PushButton45_Action();
    void Listbox3_Open();
    void Listbox3_Close();
    bool Listbox3_CellClick(int row, int column, int x, int y);
    void PushButton46_Action();
    bool Listbox4_CellClick(int row, int column, int x, int y);
    void PopupMenu1_Change();
    void PushButton47_Action();
    bool Listbox5_CellClick(int row, int column, int x, int y);
    void PushButton48_Action();

    // ---- Menu items, found by name in the window's menu bar ----
    QAction *EditMenu() const;
    QAction *EditSelectAll() const;
    QAction *UntitledMenu0() const;
    QAction *EditClear() const;
    QAction *EditPaste() const;
    QAction *EditCopy() const;
    QAction *EditCut() const;
    QAction *UntitledMenu1() const;
    QAction *EditUndo() const;
    QAction *FileMenu() const;
    QAction *FileQuit() const;

    // ---- Window events ----
    void Event_DropObject(const DragItem &obj, int action);
    void Event_Open();
    void Event_EnableMenuItems();

    // ---- Methods ----
    QString evconvert(int n);
    void evconvert2(const QString &s);
    QString evconvert3(const QString &s);
    QString SmartParse(const QString &s);
    void PartStars() {}
    void Constellations() {}
    void galaxy() {}
    void planets() {}
    void moons() {}
    void physical(const QString &s);
    void asteroid() {}
    void comets() {}
    void stars() {}
    void shapes() {}
    QString fact(int n);
    void mathfor() {}
    void physfor() {}
    void physfor2() {}
    void physfor3() {}
    void physfor4() {}
    void physfor5() {}
    void astrofor() {}
    void PartStars1() {}
    QString evaluator(const QString &) { return QString(); }
    void popmenu();
    void ButtonAct(const QString &s);
    void bevelact(const QString &s);
    QString clean(const QString &s);

    ~Window1() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    explicit Window1(bool targetOnly = false);
    void Layout();
    void CreateControls();
    // The controls the 64 x 96 target shows, and those made before them.
    void createTargetControls();
    // The controls of the layout table (window1_controls.cpp): one by its
    // name, or `count` rows from row `first` on, each unless already made.
    void makeControl(const char *name);
    void makeControls(int first, int count);
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void _CreateControls4();
    void openControls();
    // Makes, binds and opens what a window shown as the target left for later.
    void complete();
    template <typename T, typename... Args>
    T *make(T *&slot, const char *name, QWidget *parent, Args &&...args);
    // Each part of the program binds the handlers it defines, in its own
    // folder; building the window binds them after every control is made.
    void bindHandlers();
    void bindShellHandlers();
    void bindQueryHandlers();
    void bindReferenceHandlers();
    void bindCalculatorHandlers();

    // Who hands a text over to answer(). They differ in little: a drop
    // announces its help answers and conversions with a blink and may put a
    // number onto the Convert page, while a button of the expanded window
    // always converts to the clipboard, shows search results in the Search
    // page's result list and passes an empty text on to the calculation field
    // in Evaluate mode.
    enum class Asker { Drop, Button };
    // One road for a text to be answered in the current mode, whether it was
    // dropped on the target or handed over by a button of the expanded window.
    void answer(const QString &t, Asker who);

    QWidget *m_canvas = nullptr;
    QStringList m_names;
    QMap<QString, QObject *> m_byName;
    bool m_acceptTextDrop = false;
    bool m_targetOnly = false;
    // BevelButton1 was fitted to its caption and opened with the target.
    bool m_targetOpened = false;
};

} // namespace vx
