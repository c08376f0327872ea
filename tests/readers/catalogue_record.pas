// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

{ The catalogue file as a Pascal program declares it: a packed record of 48 bytes.
  "write FILE" writes the products below; "read FILE" prints every record's fields,
  one record a line, the texts as their Windows-1251 bytes. }
program CatalogueRecord;

{$mode objfpc}{$H-}

uses
  SysUtils;

type
  TProduct = packed record
    Name: string[15];
    ReleaseDate: Double;
    Developer: string[15];
    MemoryKB: LongInt;
    Unused: array[0..3] of Byte;
  end;

var
  Catalogue: file of TProduct;

procedure Add(const Name: ShortString; Year, Month, Day: Word; const Developer: ShortString;
  MemoryKB: LongInt);
var
  Product: TProduct;
begin
  FillChar(Product, SizeOf(Product), 0);
  Product.Name := Name;
  Product.ReleaseDate := EncodeDate(Year, Month, Day);
  Product.Developer := Developer;
  Product.MemoryKB := MemoryKB;
  Write(Catalogue, Product);
end;

procedure WriteProducts;
begin
  Rewrite(Catalogue);
  Add('Editor', 2005, 6, 15, 'Soft', 48);
  { "Редактор" and "Фирма" in Windows-1251 }
  Add(#$D0#$E5#$E4#$E0#$EA#$F2#$EE#$F0, 2005, 12, 31, #$D4#$E8#$F0#$EC#$E0, 12);
  Add('Fifteen letters', 1, 1, 1, 'Soft', -2147483648);
  Add('Last', 9999, 12, 31, 'Fifteen letters', 2147483647);
  Add('First day', 1899, 12, 30, 'Soft', 0);
  Add('Small', 2005, 1, 1, 'Soft', 63);
  Add('Big', 2005, 3, 1, 'Soft', 64);
  Close(Catalogue);
end;

procedure ReadProducts;
var
  Product: TProduct;
  Year, Month, Day: Word;
begin
  Reset(Catalogue);
  while not Eof(Catalogue) do
  begin
    Read(Catalogue, Product);
    DecodeDate(Product.ReleaseDate, Year, Month, Day);
    WriteLn(Product.Name, '|', Year, '-', Month, '-', Day, '|', Product.Developer, '|',
      Product.MemoryKB, '|', Product.Unused[0] + Product.Unused[1] + Product.Unused[2] +
      Product.Unused[3]);
  end;
  Close(Catalogue);
end;

begin
  if SizeOf(TProduct) <> 48 then
  begin
    WriteLn(StdErr, 'a record is ', SizeOf(TProduct), ' bytes, not 48');
    Halt(3);
  end;
  if ParamCount <> 2 then
  begin
    WriteLn(StdErr, 'usage: catalogue_record write|read FILE');
    Halt(2);
  end;
  Assign(Catalogue, ParamStr(2));
  if ParamStr(1) = 'write' then
    WriteProducts
  else
    ReadProducts;
end.
