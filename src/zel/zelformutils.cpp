#include "zelformutils.h"

void CenterFormOnWorkArea(Platform &, QWidget *) { }
