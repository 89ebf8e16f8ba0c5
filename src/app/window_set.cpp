#include "app/window_set.h"

#include "batch/TForm10.h"
#include "batch/TForm11.h"
#include "batch/TForm13.h"
#include "calculator/TForm1.h"
#include "estimation/TForm2.h"
#include "help/TForm5.h"
#include "help/TForm51.h"
#include "help/TForm52.h"
#include "recorder/TForm3.h"
#include "recorder/TForm4.h"
#include "recorder/dialogs/TForm12.h"
#include "recorder/dialogs/TForm6.h"
#include "recorder/dialogs/TForm7.h"
#include "recorder/dialogs/TForm8.h"
#include "recorder/dialogs/TForm9.h"

namespace vantrel {

template <typename Form> Form* WindowSet::create() {
    auto form = std::make_unique<Form>(context_);
    Form* raw = form.get();
    windows_.push_back(std::move(form));
    return raw;
}

WindowSet::WindowSet(UserDialogs& dialogs) : context_{dialogs, forms_} {
    forms_.Form1 = create<TForm1>();
    forms_.Form2 = create<TForm2>();
    forms_.Form3 = create<TForm3>();
    forms_.Form4 = create<TForm4>();
    forms_.Form5 = create<TForm5>();
    forms_.Form6 = create<TForm6>();
    forms_.Form7 = create<TForm7>();
    forms_.Form8 = create<TForm8>();
    forms_.Form9 = create<TForm9>();
    forms_.Form10 = create<TForm10>();
    forms_.Form11 = create<TForm11>();
    forms_.Form12 = create<TForm12>();
    forms_.Form51 = create<TForm51>();
    forms_.Form52 = create<TForm52>();
    forms_.Form13 = create<TForm13>();
}

WindowSet::~WindowSet() {
    // Later windows may refer to earlier ones; release them in reverse order.
    while (!windows_.empty())
        windows_.pop_back();
}

} // namespace vantrel
