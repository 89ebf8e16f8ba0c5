// 请输入要添加的值的基数、递增值与添加值的区域
#pragma once

#include "app/form_base.h"

namespace vantrel {

class TForm11 : public FormBase {
    Q_OBJECT
public:
    explicit TForm11(AppContext& context);
};

} // namespace vantrel
