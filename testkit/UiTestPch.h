#pragma once
// The headers nearly every window test includes, compiled once per test program.
#include "testkit/TestPch.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
